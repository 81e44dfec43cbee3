// The three browser engines behind one driver interface, started from Debian's packages by the
// npm drivers of package-lock.json (no browser is downloaded), one file each:
//   chromium.mjs  Debian's Chromium through playwright-core (Chrome DevTools Protocol), headless;
//   firefox.mjs   Firefox ESR through puppeteer-core over WebDriver BiDi, headless;
//   webkit.mjs    WebKitGTK's MiniBrowser through its WebKitWebDriver (W3C WebDriver classic) and
//                 selenium-webdriver, on an X server of its own (it has no headless mode).
// The page they give is page.mjs's; the machine's pieces they start are system.mjs's.
//
// const engine = await launchBrowser('webkit');
//   engine.name, engine.version
//   engine.open({ viewport, locale }) a page on a fresh document (Chromium: the cases of a test
//                                     file take turns in one page per language; Firefox: a fresh
//                                     context; WebKit: one window of the session)
//   engine.profile({ locale })        pages that share one profile (service worker, caches):
//                                     open(url), closePages(part), goOffline(), goesOffline,
//                                     close(); Chromium's also onRequest(callback), cdp(page)
//   engine.close()                    ends the browser and everything it started
import { launchChromium } from './chromium.mjs';
import { launchFirefox } from './firefox.mjs';
import { launchWebKit } from './webkit.mjs';

export { chromiumArgs, chromiumPath, startChromium } from './chromium.mjs';
export { firefoxPath } from './firefox.mjs';
export { miniBrowserPath, webkitDriverPath } from './webkit.mjs';
export { PageBase, defaultLocale, defaultViewport } from './page.mjs';

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

export const engines = Object.keys(launchers);

export async function launchBrowser(name) {
  if (!Object.hasOwn(launchers, name))
    throw new Error(`unknown browser ${name}`);
  return launchers[name]();
}
