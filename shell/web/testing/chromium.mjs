// Chromium: Debian's Chromium through playwright-core (Chrome DevTools Protocol), headless.
// startChromium() is how every test and benchmark starts it; launchChromium() is the engine of
// the driver interface (browsers.mjs). KAZCALC_CHROMIUM names another browser binary.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { DevToolsPage, defaultLocale, defaultViewport } from './page.mjs';

export const chromiumPath = process.env.KAZCALC_CHROMIUM || '/usr/bin/chromium';

// Without these Chromium keeps reaching for Google's services, which this network refuses.
export const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage',
];

const launchOptions = {
  executablePath: chromiumPath,
  headless: true,
  args: chromiumArgs,
  // Scroll bars are part of what the tests look at: Playwright hides them by default.
  ignoreDefaultArgs: ['--hide-scrollbars'],
};

// A Chromium with a new empty profile of its own (Playwright removes it on close): playwright's
// Browser. `args` are added to chromiumArgs; other options are playwright's launch options.
export async function startChromium({ args = [], ...options } = {}) {
  const { chromium } = await import('playwright-core');
  return chromium.launch({ ...launchOptions, ...options, args: [...chromiumArgs, ...args] });
}

// A fresh page costs a new renderer process (a second or more on a busy machine): in Chromium the
// cases of a test file take turns in one page per language, each on a fresh document
// (about:blank between them), as in WebKit. A page that closed itself is replaced.
function takeTurns(newContext, newPage, wrap) {
  const slots = new Map();
  return async ({ viewport = defaultViewport, locale = defaultLocale } = {}) => {
    let slot = slots.get(locale);
    if (!slot) {
      slot = { context: newContext(locale), page: null };
      slots.set(locale, slot);
    }
    const context = await slot.context;
    if (!slot.page || slot.page.isClosed()) {
      slot.page = await newPage(context);
    } else {
      await slot.page.goto('about:blank');
    }
    const page = wrap(slot.page, async () => {
      if (!slot.page.isClosed())
        await slot.page.goto('about:blank');
    });
    await page.setViewport(viewport);
    return page;
  };
}

export async function launchChromium() {
  const browser = await startChromium();
  const newContext = ({ viewport = defaultViewport, locale = defaultLocale } = {}) =>
    browser.newContext({ viewport, locale, deviceScaleFactor: 1 });
  return {
    name: 'chromium',
    version: browser.version(),
    open: takeTurns((locale) => newContext({ locale }), (context) => context.newPage(),
      (page, free) => new PlaywrightPage(page, free)),
    // A profile on disk (an incognito context would be no place to install an app), in a
    // browser of its own.
    async profile({ viewport = defaultViewport, locale = defaultLocale } = {}) {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-chromium-'));
      const { chromium } = await import('playwright-core');
      const context = await chromium.launchPersistentContext(folder, {
        ...launchOptions, locale, viewport, deviceScaleFactor: 1,
      });
      return {
        async open(url) {
          const page = new PlaywrightPage(await context.newPage(), () => {});
          page.closeAll = () => page.page.close();
          if (url)
            await page.gotoRaw(url);
          return page;
        },
        async closePages(part) {
          for (const page of context.pages())
            if (page.url().includes(part))
              await page.close();
        },
        goOffline: () => context.setOffline(true),
        goesOffline: true,
        onRequest: (callback) => context.on('request', (request) => callback(request.url())),
        cdp: (page) => context.newCDPSession(page.page),
        async close() {
          await context.close().catch(() => {});
          fs.rmSync(folder, { recursive: true, force: true });
        },
      };
    },
    close: () => browser.close(),
  };
}

class PlaywrightPage extends DevToolsPage {
  insertText(text) { return this.page.keyboard.insertText(text); }
  setViewport(viewport) { return this.page.setViewportSize(viewport); }
}
