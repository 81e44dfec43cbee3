// Offline use: the site's service worker (sw.js beside the page) keeps every file of one
// version of the site. Registered once the page has loaded, so that it takes nothing from the
// program's start; a page that is not one of the site's apps (no manifest: a test page) does
// without.
if ('serviceWorker' in navigator) {
  const register = () => {
    if (!document.querySelector('link[rel="manifest"]')) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('kazcalc: no offline use:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
}
