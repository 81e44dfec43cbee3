// Offline use: the site's service worker (sw.js beside the page) keeps every file of one
// version of the site. Registered once the page has loaded, so that it takes nothing from the
// program's start. The site's pages ask for it (data-offline: the program pages, where this is
// part of the page script, and the index, which loads this file alone); a test's page does
// without.
if ('serviceWorker' in navigator && document.documentElement.hasAttribute('data-offline')) {
  const register = () => {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('kazcalc: no offline use:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
}
