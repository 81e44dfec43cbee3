// Firefox ESR through puppeteer-core over WebDriver BiDi, headless; one browser per language
// (the language is a preference of the profile). KAZCALC_FIREFOX names another binary.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { DevToolsPage, defaultLocale, defaultViewport, localeBrowsers } from './page.mjs';

export const firefoxPath = process.env.KAZCALC_FIREFOX || '/usr/bin/firefox-esr';

async function startFirefox(locale) {
  const { default: puppeteer } = await import('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: firefoxPath,
    headless: true,
    userDataDir: profile,
    defaultViewport: null,
    extraPrefsFirefox: {
      'intl.accept_languages': locale,
      'intl.locale.requested': locale,
      // Classic scroll bars that take room, as the desktop's do.
      'widget.gtk.overlay-scrollbars.enabled': false,
      'widget.non-native-theme.scrollbar.style': 0,
      'browser.shell.checkDefaultBrowser': false,
      'app.update.enabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function launchFirefox() {
  const main = await startFirefox(defaultLocale);
  const browsers = localeBrowsers(startFirefox, Promise.resolve(main));
  return {
    name: 'firefox',
    version: await main.browser.version(),
    // A context of its own for each case: in a page that takes turns, a Tab that left the page
    // for the browser's own controls keeps the keyboard there for the next cases.
    async open({ viewport = defaultViewport, locale = defaultLocale } = {}) {
      const { browser } = await browsers.get(locale);
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      return new PuppeteerPage(page, () => context.close());
    },
    // The browser's own profile: its service workers live there.
    async profile() {
      const { browser } = main;
      return {
        async open(url) {
          const page = new PuppeteerPage(await browser.newPage(), null);
          page.closeAll = () => page.page.close();
          if (url)
            await page.gotoRaw(url);
          return page;
        },
        async closePages(part) {
          for (const page of await browser.pages())
            if (page.url().includes(part))
              await page.close();
        },
        // The caller stops the server instead, as a lost connection does.
        goOffline: async () => {},
        goesOffline: false,
        close: async () => {},
      };
    },
    close: () => browsers.closeAll(),
  };
}

class PuppeteerPage extends DevToolsPage {
  setViewport(viewport) { return this.page.setViewport(viewport); }
}
