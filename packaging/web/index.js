// The index page's one script: the site's service worker, so that the index and the three
// programs work offline after a first visit (shell/web/script/offline.js registers it from
// the program pages too).
'use strict';

if ('serviceWorker' in navigator) {
  const register = () => {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('kazcalc: no offline use:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
}
