// The page every web test drives: one interface over the three drivers (class PageBase; the
// engines' own drivers extend it), and what the engines share in making pages: the default
// viewport and language, and a browser per language.
//
// A page: goto(url, { state }), gotoRaw(url), reload(), url(), waitFor(fn, arg, timeout),
// waitForState(state), evaluate(fn, arg), evaluateScript(source), click(selector),
// centre(selector), press(chord), type(text), insertText(text), drag(from, to), mouseClick(x, y),
// mouseMove(x, y), mouseDown(), mouseUp(), keyDown(key), keyUp(key), keyPress(key),
// setViewport({ width, height }), screenshot(file), isClosed(), close().

export const defaultViewport = { width: 1280, height: 800 };
export const defaultLocale = 'en-US';

// A language other than the default needs a browser of its own, started with it; it is started
// once and kept until the engine closes.
export function localeBrowsers(start, defaultOne) {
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

// The page. Keys are named as in KeyboardEvent.key ("Enter", "Tab", "Escape", " " or "Space",
// "Delete"), with modifiers joined by "+": "Shift+Tab", "Control+Enter".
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
export class DevToolsPage extends PageBase {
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
