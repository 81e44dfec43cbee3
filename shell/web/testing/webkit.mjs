// WebKitGTK: its MiniBrowser through WebKitWebDriver (W3C WebDriver classic, package
// webkit2gtk-driver) and selenium-webdriver. It has no headless mode: each engine runs on an X
// server of its own; its language comes from its process's locale, so each language has a
// driver and browser of its own. KAZCALC_WEBKIT_DRIVER and KAZCALC_MINIBROWSER name other
// binaries; KAZCALC_WEB_LOCALES a folder for the compiled locales (else a temporary one).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PageBase, defaultLocale, defaultViewport, localeBrowsers } from './page.mjs';
import { compileLocale, freePort, startGroup, startXvfb } from './system.mjs';

export const webkitDriverPath = process.env.KAZCALC_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const miniBrowserPath = process.env.KAZCALC_MINIBROWSER
  || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Hinting off: hinted, WebKitGTK rounds each glyph's advance to whole pixels and text measures
// 2-3 % wider than in the other engines.
const xResources = 'Xft.hinting: 0\nXft.hintstyle: hintnone\nXft.antialias: 1\nXft.rgba: none\n';

// One WebKitWebDriver with its MiniBrowser session, in the locale given.
async function startWebKit(shared, locale) {
  const { Builder } = await import('selenium-webdriver');
  const lang = await compileLocale(shared.locales, locale);
  const port = await freePort();
  const env = {
    ...process.env, DISPLAY: shared.display, XENVIRONMENT: shared.resources, LOCPATH: shared.locales, LANG: lang,
    XDG_CONFIG_HOME: shared.config,
  };
  for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'WAYLAND_DISPLAY'])
    delete env[name];
  const driverLog = fs.openSync(path.join(shared.dir, `webkitdriver-${port}.log`), 'w');
  // A process group of its own: the browser it starts, and the browser's helpers, end with it.
  const server = startGroup(webkitDriverPath, [`--port=${port}`, '--host=127.0.0.1'],
    { env, stdio: ['ignore', driverLog, driverLog] });
  fs.closeSync(driverLog);
  try {
    // The driver listens within moments; until then a session request is refused.
    const address = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      try {
        const response = await fetch(`${address}/status`);
        if (response.ok)
          break;
      } catch (error) {
        if (tries > 200 || server.child.exitCode !== null)
          throw new Error(`WebKitWebDriver did not start: ${error.message}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const driver = await new Builder()
      .usingServer(address)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] },
      })
      .build();
    const capabilities = await driver.getCapabilities();
    return {
      driver,
      version: capabilities.get('browserVersion'),
      home: await driver.getWindowHandle(),
      current: null,
      async close() {
        await driver.quit().catch(() => {});
        await server.stop();
      },
    };
  } catch (error) {
    await server.stop();
    throw error;
  }
}

export async function launchWebKit() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-webkit-'));
  const resources = path.join(dir, 'Xresources');
  fs.writeFileSync(resources, xResources);
  // Classic scroll bars that take room, as the desktop's do (GTK's are overlays by default).
  const config = path.join(dir, 'config');
  fs.mkdirSync(path.join(config, 'gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(config, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-overlay-scrolling=false\n');
  const locales = process.env.KAZCALC_WEB_LOCALES || path.join(dir, 'locales');
  fs.mkdirSync(locales, { recursive: true });
  let xvfb = null;
  let browsers = null;
  const stop = async () => {
    await browsers?.closeAll();
    await xvfb?.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  };
  try {
    xvfb = await startXvfb('1600x1200x24');
    const shared = { dir, resources, config, locales, display: xvfb.display };
    const start = (locale) => startWebKit(shared, locale);
    const main = await start(defaultLocale);
    browsers = localeBrowsers(start, Promise.resolve(main));
    // Closing a session's last window ends the session, so its first window stays open; pages
    // take turns in one second window (a new window costs seconds), each on a fresh document.
    const newPage = async (session, viewport, { own = false } = {}) => {
      const { driver } = session;
      if (own) {
        await driver.switchTo().window(session.home);
        await driver.switchTo().newWindow('window');
        const page = new WebDriverPage(session, await driver.getWindowHandle());
        session.current = page.handle;
        await page.setViewport(viewport);
        return page;
      }
      if (!session.spare || !(await driver.getAllWindowHandles()).includes(session.spare)) {
        await driver.switchTo().window(session.home);
        await driver.switchTo().newWindow('window');
        session.spare = await driver.getWindowHandle();
        session.size = null;
      } else {
        await driver.switchTo().window(session.spare);
        await driver.get('about:blank');
      }
      session.current = session.spare;
      const page = new WebDriverPage(session, session.spare);
      if (viewport && JSON.stringify(viewport) !== JSON.stringify(session.size)) {
        await page.setViewport(viewport);
        session.size = viewport;
      }
      return page;
    };
    return {
      name: 'webkit',
      version: main.version,
      async open({ viewport = defaultViewport, locale = defaultLocale } = {}) {
        return newPage(await browsers.get(locale), viewport);
      },
      async profile() {
        const pages = new Set();
        return {
          async open(url) {
            const page = await newPage(main, defaultViewport, { own: true });
            pages.add(page);
            if (url)
              await page.gotoRaw(url);
            return page;
          },
          async closePages(part) {
            for (const page of [...pages])
              if (!await page.isClosed() && (await page.url()).includes(part)) {
                await page.close();
                pages.delete(page);
              }
          },
          // The caller stops the server instead, as a lost connection does.
          goOffline: async () => {},
          goesOffline: false,
          close: async () => {},
        };
      },
      close: stop,
    };
  } catch (error) {
    await stop();
    throw error;
  }
}

// WebDriver classic drives one window of a session at a time: each call switches to its page's
// window first.
const webDriverKeys = {
  Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Space: '\uE00D', Delete: '\uE017', Backspace: '\uE003',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Home: '\uE011', End: '\uE010',
};
const webDriverKey = (key) => webDriverKeys[key] ?? key;

class WebDriverPage extends PageBase {
  constructor(session, handle) {
    super();
    this.session = session;
    this.driver = session.driver;
    this.handle = handle;
    this.closed = false;
    this.mouse = { x: 0, y: 0 };
  }

  async focus() {
    if (this.session.current !== this.handle) {
      await this.driver.switchTo().window(this.handle);
      this.session.current = this.handle;
    }
    return this.driver;
  }

  async evaluate(fn, arg) {
    const driver = await this.focus();
    const source = typeof fn === 'function'
      ? `return (${fn.toString()})(arguments[0]);`
      : `return (${fn});`;
    // WebDriver gives null for undefined.
    return driver.executeScript(source, arg === undefined ? null : arg);
  }

  async evaluateScript(source) {
    // WebDriver runs it as a function's body, outside the page's Content-Security-Policy.
    await (await this.focus()).executeScript(source);
  }

  async actions(build) {
    const driver = await this.focus();
    const actions = driver.actions({ async: true });
    build(actions);
    await actions.perform();
  }

  async mouseMove(x, y) {
    const { Origin } = await import('selenium-webdriver');
    this.mouse = { x: Math.round(x), y: Math.round(y) };
    await this.actions((a) => a.move({ x: this.mouse.x, y: this.mouse.y, origin: Origin.VIEWPORT }));
  }
  mouseDown() { return this.actions((a) => a.press()); }
  mouseUp() { return this.actions((a) => a.release()); }
  async mouseClick(x, y) {
    const { Origin } = await import('selenium-webdriver');
    this.mouse = { x: Math.round(x), y: Math.round(y) };
    await this.actions((a) => a.move({ x: this.mouse.x, y: this.mouse.y, origin: Origin.VIEWPORT }).press().release());
  }
  keyDown(key) { return this.actions((a) => a.keyDown(webDriverKey(key))); }
  keyUp(key) { return this.actions((a) => a.keyUp(webDriverKey(key))); }
  keyPress(key) {
    const k = webDriverKey(key === ' ' ? 'Space' : key);
    return this.actions((a) => a.keyDown(k).keyUp(k));
  }
  type(text) {
    return this.actions((a) => {
      for (const character of text)
        a.keyDown(character).keyUp(character);
    });
  }
  async gotoRaw(url) { await (await this.focus()).get(url); }
  async reload() { await (await this.focus()).navigate().refresh(); }
  async url() { return (await this.focus()).getCurrentUrl(); }

  // The window's outer size made to give the page the viewport asked for.
  async setViewport({ width, height }) {
    const driver = await this.focus();
    let size = { width, height };
    let inner = null;
    for (let i = 0; i < 4; ++i) {
      await driver.manage().window().setRect(size);
      // The X server resizes the window a moment later.
      const wanted = size;
      let rect = null;
      for (let t = 0; t < 40; ++t) {
        rect = await driver.manage().window().getRect();
        if (rect.width === wanted.width && rect.height === wanted.height)
          break;
        await new Promise((resolve) => setTimeout(resolve, 25));
      }
      for (let t = 0; t < 40; ++t) {
        inner = await driver.executeScript('return [innerWidth, innerHeight, outerWidth, outerHeight];');
        if (inner[2] === rect.width && inner[3] === rect.height)
          break;
        await new Promise((resolve) => setTimeout(resolve, 25));
      }
      if (inner[0] === width && inner[1] === height)
        return;
      // MiniBrowser's window is no narrower than its tool bar (about 450 px): a narrower page
      // gets that width, and the caller reads the viewport it got.
      if (i > 0 && inner[0] > width && inner[2] === rect.width && rect.width > size.width && inner[1] === height)
        return;
      size = { width: size.width + width - inner[0], height: size.height + height - inner[1] };
    }
    throw new Error(`WebKit's window gives no viewport of ${width} × ${height} (${inner})`);
  }

  async screenshot(file) {
    const driver = await this.focus();
    fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
  }

  // A page may close itself (window.close()).
  isClosed() { return this.refreshClosed(); }
  async refreshClosed() {
    if (!this.closed && !(await this.driver.getAllWindowHandles()).includes(this.handle))
      this.closed = true;
    return this.closed;
  }

  // The window stays for the next page (see launchWebKit) unless this page shares it with none:
  // pages opened side by side (a profile's) each have a window of their own.
  async close() {
    if (this.closed || await this.refreshClosed())
      return;
    this.closed = true;
    if (this.handle === this.session.spare) {
      await (await this.focus()).get('about:blank');
      return;
    }
    await this.focus();
    await this.driver.close();
    await this.driver.switchTo().window(this.session.home);
    this.session.current = this.session.home;
  }
}
