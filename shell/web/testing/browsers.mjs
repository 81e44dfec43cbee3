// The three browser engines behind one driver interface, started from Debian's packages by the
// npm drivers of package-lock.json (no browser is downloaded):
//   chromium  Debian's Chromium through playwright-core (Chrome DevTools Protocol), headless;
//   firefox   Firefox ESR through puppeteer-core over WebDriver BiDi, headless;
//   webkit    WebKitGTK's MiniBrowser through its WebKitWebDriver (W3C WebDriver classic) and
//             selenium-webdriver, on an X server of its own (it has no headless mode).
//
// const engine = await launchBrowser('webkit');
//   engine.name, engine.version
//   engine.open({ viewport, locale }) a fresh page in a fresh profile where the engine has such
//                                     (Chromium, Firefox: a context; WebKit: a window of the
//                                     session, which is one profile)
//   engine.profile({ locale })        pages that share one profile (service worker, caches):
//                                     open(url), closePages(part), goOffline(), close()
//   engine.close()                    ends the browser and everything it started
// A page (class PageBase and its three drivers) is the one page shape every web test uses.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const engines = ['chromium', 'firefox', 'webkit'];
export const chromiumPath = process.env.KAZCALC_CHROMIUM || '/usr/bin/chromium';
export const firefoxPath = process.env.KAZCALC_FIREFOX || '/usr/bin/firefox-esr';
export const webkitDriverPath = process.env.KAZCALC_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const miniBrowserPath = process.env.KAZCALC_MINIBROWSER
  || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export const defaultViewport = { width: 1280, height: 800 };
export const defaultLocale = 'en-US';

// Without these Chromium keeps reaching for Google's services, which this network refuses.
export const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage',
];

export async function launchBrowser(name) {
  if (name === 'chromium')
    return launchChromium();
  if (name === 'firefox')
    return launchFirefox();
  if (name === 'webkit')
    return launchWebKit();
  throw new Error(`unknown browser ${name}`);
}

// ---------------------------------------------------------------------------------------------
// Chromium

async function launchChromium() {
  const { chromium } = await import('playwright-core');
  // Playwright gives the browser a new empty profile folder of its own and removes it on close.
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: chromiumArgs,
    // Scroll bars are part of what the tests look at: Playwright hides them by default.
    ignoreDefaultArgs: ['--hide-scrollbars'],
  });
  const newContext = ({ viewport = defaultViewport, locale = defaultLocale } = {}) =>
    browser.newContext({ viewport, locale, deviceScaleFactor: 1 });
  return {
    name: 'chromium',
    version: browser.version(),
    async open(options) {
      const context = await newContext(options);
      return new PlaywrightPage(await context.newPage(), () => context.close());
    },
    async profile(options) {
      const context = await newContext(options);
      const pages = new Set();
      return {
        async open(url) {
          const page = new PlaywrightPage(await context.newPage(), () => {});
          page.closeAll = () => page.page.close();
          pages.add(page);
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
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// ---------------------------------------------------------------------------------------------
// Firefox ESR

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

// A language other than the default needs a browser of its own, started with it; it is started
// once and kept until the engine closes.
function localeBrowsers(start, defaultOne) {
  const started = new Map([[defaultLocale, defaultOne]]);
  return {
    get: (locale = defaultLocale) => {
      if (!started.has(locale))
        started.set(locale, start(locale));
      return started.get(locale);
    },
    async closeAll() {
      const all = await Promise.allSettled([...started.values()]);
      await Promise.all(all.filter((s) => s.status === 'fulfilled').map((s) => s.value.close()));
    },
  };
}

async function launchFirefox() {
  const main = await startFirefox(defaultLocale);
  const browsers = localeBrowsers(startFirefox, Promise.resolve(main));
  return {
    name: 'firefox',
    version: await main.browser.version(),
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

// ---------------------------------------------------------------------------------------------
// WebKit

// Hinting off: hinted, WebKitGTK rounds each glyph's advance to whole pixels and text measures
// 2-3 % wider than in the other engines.
const xResources = 'Xft.hinting: 0\nXft.hintstyle: hintnone\nXft.antialias: 1\nXft.rgba: none\n';

// Starts Xvfb on a display it picks itself; resolves to { display, stop() }.
async function startXvfb(dir) {
  const log = fs.openSync(path.join(dir, 'xvfb.log'), 'w');
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', log, 'pipe'], detached: true });
  fs.closeSync(log);
  const exited = new Promise((resolve) => xvfb.once('exit', resolve));
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n'))
        resolve(`:${text.trim()}`);
    });
    xvfb.once('error', reject);
    xvfb.once('exit', () => reject(new Error(`Xvfb did not start: ${fs.readFileSync(path.join(dir, 'xvfb.log'), 'utf8')}`)));
  });
  xvfb.stdio[3].destroy();
  return {
    display,
    async stop() {
      xvfb.kill('SIGTERM');
      await exited;
    },
  };
}

// The browser's language comes from its process's locale, which must exist: each one is
// compiled once into a private folder (KAZCALC_WEB_LOCALES, else a temporary one).
const localeNames = { 'en-US': 'en_US', 'en-GB': 'en_GB', 'ru-RU': 'ru_RU', 'de-DE': 'de_DE', 'kk-KZ': 'kk_KZ' };

function compileLocale(dir, locale) {
  if (locale === 'C')
    return 'C.UTF-8';
  const name = localeNames[locale];
  if (!name)
    throw new Error(`no locale for ${locale}`);
  const target = path.join(dir, `${name}.UTF-8`);
  if (fs.existsSync(path.join(target, 'LC_CTYPE')))
    return `${name}.UTF-8`;
  // Made beside and renamed into place: tests running at once may make the same locale.
  const partial = fs.mkdtempSync(path.join(dir, `.${name}-`));
  return new Promise((resolve, reject) => {
    const make = spawn('localedef', ['-i', name, '-f', 'UTF-8', partial], { stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    make.stderr.on('data', (chunk) => { errors += chunk; });
    make.once('error', reject);
    make.once('exit', (status) => {
      // localedef exits 1 for warnings it still writes the locale through.
      if (!fs.existsSync(path.join(partial, 'LC_CTYPE'))) {
        fs.rmSync(partial, { recursive: true, force: true });
        return reject(new Error(`localedef ${name} failed (${status}): ${errors}`));
      }
      try {
        fs.renameSync(partial, target);
      } catch {
        fs.rmSync(partial, { recursive: true, force: true });  // made meanwhile by another test
      }
      resolve(`${name}.UTF-8`);
    });
  });
}

// Waits until no process of the group is left (they end on SIGTERM; KILL after 5 s).
async function groupGone(group) {
  const members = () => fs.readdirSync('/proc').filter((entry) => /^\d+$/.test(entry)).filter((entry) => {
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      return fields[0] !== 'Z' && Number(fields[2]) === group;
    } catch {
      return false;
    }
  });
  for (let i = 0; members().length > 0; ++i) {
    if (i === 100) {
      try {
        process.kill(-group, 'SIGKILL');
      } catch {
        // gone meanwhile
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    import('node:net').then(({ default: net }) => {
      const probe = net.createServer();
      probe.once('error', reject);
      probe.listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => resolve(port));
      });
    }, reject);
  });
}

// One WebKitWebDriver with its MiniBrowser session, in the locale given.
async function startWebKit(shared, locale) {
  const { Builder } = await import('selenium-webdriver');
  const lang = await compileLocale(shared.locales, locale);
  const port = await freePort();
  const env = { ...process.env, DISPLAY: shared.display, XENVIRONMENT: shared.resources, LOCPATH: shared.locales, LANG: lang };
  for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'WAYLAND_DISPLAY'])
    delete env[name];
  const driverLog = fs.openSync(path.join(shared.dir, `webkitdriver-${port}.log`), 'w');
  // A process group of its own: the browser it starts, and the browser's helpers, end with it.
  const server = spawn(webkitDriverPath, [`--port=${port}`, '--host=127.0.0.1'],
    { env, stdio: ['ignore', driverLog, driverLog], detached: true });
  fs.closeSync(driverLog);
  const exited = new Promise((resolve) => server.once('exit', resolve));
  const stopServer = async () => {
    try {
      process.kill(-server.pid, 'SIGTERM');
    } catch {
      // already gone
    }
    await exited;
    await groupGone(server.pid);
  };
  try {
    // The driver listens within moments; until then a session request is refused.
    const address = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      try {
        const response = await fetch(`${address}/status`);
        if (response.ok)
          break;
      } catch (error) {
        if (tries > 200 || server.exitCode !== null)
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
        await stopServer();
      },
    };
  } catch (error) {
    await stopServer();
    throw error;
  }
}

async function launchWebKit() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-webkit-'));
  const resources = path.join(dir, 'Xresources');
  fs.writeFileSync(resources, xResources);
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
    xvfb = await startXvfb(dir);
    const shared = { dir, resources, locales, display: xvfb.display };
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

// ---------------------------------------------------------------------------------------------
// The page: one interface over the three drivers. Keys are named as in KeyboardEvent.key
// ("Enter", "Tab", "Escape", " " or "Space", "Delete"), with modifiers joined by "+":
// "Shift+Tab", "Control+Enter".

export class PageBase {
  async goto(url, { state = 'running' } = {}) {
    await this.gotoRaw(url);
    if (state)
      await this.waitForState(state);
  }

  async waitForState(state, timeout = 20000) {
    await this.waitFor((wanted) => document.documentElement?.dataset.state === wanted, state, timeout);
  }

  // Polls a page function until it returns a true value.
  async waitFor(fn, arg, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(fn, arg);
      } catch (error) {
        // A page on its way to another (a link followed) has no document to ask.
        if (!/context|navigat|detached|destroyed|unload|stale|no such/i.test(String(error?.message)) || Date.now() > end)
          throw error;
      }
      if (value)
        return value;
      if (Date.now() > end)
        throw new Error(`timed out waiting for ${fn.toString()} (${JSON.stringify(arg)})`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  async centre(selector) {
    const box = await this.evaluate((s) => {
      const element = document.querySelector(s);
      if (!element)
        return null;
      const r = element.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    if (!box)
      throw new Error(`no element ${selector}`);
    return box;
  }

  // A mouse click at the middle of the element, where it is on the screen (what is on top there
  // gets it, as for a user).
  async click(selector) {
    const { x, y } = await this.centre(selector);
    await this.mouseClick(x, y);
  }

  async press(chord) {
    const parts = chord.split('+');
    const key = parts.pop() || '+';
    for (const modifier of parts)
      await this.keyDown(modifier);
    await this.keyPress(key === ' ' ? 'Space' : key);
    for (const modifier of parts.reverse())
      await this.keyUp(modifier);
  }

  async drag(from, to) {
    await this.mouseMove(from.x, from.y);
    await this.mouseDown();
    const steps = 5;
    for (let i = 1; i <= steps; ++i)
      await this.mouseMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await this.mouseUp();
  }

  // What puppeteer's own sendCharacter does, for a whole text at once: the editing command that
  // typing and pasting go through.
  insertText(text) {
    return this.evaluate((t) => { document.execCommand('insertText', false, t); }, text);
  }
}

// playwright-core and puppeteer-core spell the page's mouse and keyboard alike.
class DevToolsPage extends PageBase {
  constructor(page, close) {
    super();
    this.page = page;
    this.closeAll = close;
  }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  evaluateScript(source) { return this.page.evaluate(source); }
  mouseClick(x, y) { return this.page.mouse.click(x, y); }
  mouseMove(x, y) { return this.page.mouse.move(x, y); }
  mouseDown() { return this.page.mouse.down(); }
  mouseUp() { return this.page.mouse.up(); }
  keyDown(key) { return this.page.keyboard.down(key); }
  keyUp(key) { return this.page.keyboard.up(key); }
  keyPress(key) { return this.page.keyboard.press(key === 'Space' ? ' ' : key); }
  type(text) { return this.page.keyboard.type(text); }
  async gotoRaw(url) { await this.page.goto(url); }
  async reload() { await this.page.reload(); }
  url() { return this.page.url(); }
  async screenshot(file) { await this.page.screenshot({ path: file }); }
  isClosed() { return this.page.isClosed(); }
  close() { return this.closeAll(); }
}

class PlaywrightPage extends DevToolsPage {
  insertText(text) { return this.page.keyboard.insertText(text); }
  setViewport(viewport) { return this.page.setViewportSize(viewport); }
}

class PuppeteerPage extends DevToolsPage {
  setViewport(viewport) { return this.page.setViewport(viewport); }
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
