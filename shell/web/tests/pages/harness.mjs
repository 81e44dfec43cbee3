// What every page test shares: the site folder, a static server on loopback that the test starts
// and stops, Debian's browsers started with a fresh profile, and one small driver interface over
// playwright-core (Chromium) and puppeteer-core over WebDriver BiDi (Firefox ESR), so that each
// case is written once and runs in both.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { mimeTypes } from '../../../../packaging/web/serve.mjs';
import { chromiumArgs, chromiumPath, firefoxPath } from '../../testing/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repositoryRoot = path.resolve(here, '../../../..');

// The built site and the folder for screenshots; CTest passes both.
export const siteDir = path.resolve(process.env.KAZCALC_WEB_SITE ?? path.join(repositoryRoot, 'build/web/site'));
export const artifactsDir = path.resolve(process.env.KAZCALC_WEB_ARTIFACTS ?? path.join(siteDir, '../artifacts'));
export const browserName = process.env.KAZCALC_BROWSER ?? 'chromium';

export function requireSite()
{
    for (const file of ['index.html', 'speedcalc.html', 'masscalc.html', 'areaformulas.html'])
        if (!fs.existsSync(path.join(siteDir, file)))
            throw new Error(`no built site at ${siteDir} (${file} missing): run scripts/setup web first`);
}

// ---------------------------------------------------------------------------------------------
// The static server.


// Serves `root` under `prefix` (a folder path such as "/" or "/a/b/") on 127.0.0.1 at a port the
// system picks. Paths that leave the root, or are not plain files, get 404. `requests` lists every
// path asked for, in order.
export async function startServer(root = siteDir, prefix = '/')
{
    const requests = [];
    const rootReal = fs.realpathSync(root);
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        requests.push(url.pathname);
        const fail = (status) => {
            response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
            response.end(`${status}\n`);
        };
        if (request.method !== 'GET' && request.method !== 'HEAD')
            return fail(405);
        if (!url.pathname.startsWith(prefix))
            return fail(404);
        let relative;
        try {
            relative = decodeURIComponent(url.pathname.slice(prefix.length));
        } catch {
            return fail(400);
        }
        if (relative === '' || relative.endsWith('/'))
            relative += 'index.html';
        const file = path.resolve(rootReal, '.' + path.posix.normalize('/' + relative));
        if (relative.includes('\0') || !file.startsWith(rootReal + path.sep))
            return fail(404);
        fs.stat(file, (error, stat) => {
            if (error || !stat.isFile())
                return fail(404);
            response.writeHead(200, {
                'Content-Type': mimeTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
                'Content-Length': stat.size,
                'Cache-Control': 'no-store',
                'X-Content-Type-Options': 'nosniff',
            });
            if (request.method === 'HEAD')
                return response.end();
            fs.createReadStream(file).pipe(response);
        });
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        origin,
        url: (page) => origin + prefix + page,
        requests,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(() => resolve());
        }),
        get listening() { return server.listening; },
    };
}

// A copy of the site in a temporary folder (to rename a page in it); removed by `remove()`.
export function copySite()
{
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-site-'));
    fs.cpSync(siteDir, dir, { recursive: true });
    return { dir, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// ---------------------------------------------------------------------------------------------
// The browsers.


export const defaultViewport = { width: 1280, height: 800 };

// Every browser process this one started, for the check that nothing is left running.
export const launchedBrowsers = new Set();
const noteBrowsers = () => {
    for (const line of descendants())
        launchedBrowsers.add(Number(line.split(' ')[0]));
};
export const defaultLocale = 'en-US';

// Starts the browser of this run. `open()` gives a fresh page (its own context in Chromium; in
// Firefox a language other than the default needs a browser of its own, started with it).
export async function launchBrowser(name = browserName)
{
    if (name === 'chromium')
        return launchChromium();
    if (name === 'firefox')
        return launchFirefox();
    throw new Error(`unknown browser ${name}`);
}

async function launchChromium()
{
    const { chromium } = await import('playwright-core');
    // Playwright gives the browser a new empty profile folder of its own and removes it on close.
    const browser = await chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        args: chromiumArgs,
        // Scroll bars are part of what the tests look at: Playwright hides them by default.
        ignoreDefaultArgs: ['--hide-scrollbars'],
    });
    noteBrowsers();
    return {
        name: 'chromium',
        version: browser.version(),
        async open({ viewport = defaultViewport, locale = defaultLocale } = {}) {
            const context = await browser.newContext({ viewport, locale, deviceScaleFactor: 1 });
            const page = await context.newPage();
            return new PlaywrightPage(page, context);
        },
        close: () => browser.close(),
    };
}

async function launchFirefoxWith(locale)
{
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
    noteBrowsers();
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

async function launchFirefox()
{
    const main = await launchFirefoxWith(defaultLocale);
    const others = new Set();
    return {
        name: 'firefox',
        version: await main.browser.version(),
        async open({ viewport = defaultViewport, locale = defaultLocale } = {}) {
            let owner = null;
            let browser = main.browser;
            if (locale !== defaultLocale) {
                owner = await launchFirefoxWith(locale);
                others.add(owner);
                browser = owner.browser;
            }
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport(viewport);
            return new PuppeteerPage(page, async () => {
                await context.close();
                if (owner) {
                    others.delete(owner);
                    await owner.close();
                }
            });
        },
        async close() {
            for (const owner of others)
                await owner.close();
            await main.close();
        },
    };
}

// The driver interface the cases use. Keys are named as in KeyboardEvent.key ("Enter", "Tab",
// "Escape", " " or "Space"), with modifiers joined by "+": "Shift+Tab", "Control+Enter". What
// both drivers spell the same way (their mouse and keyboard objects agree) is written here once.
class PageBase {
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

    async goto(url, { state = 'running' } = {}) {
        await this.gotoRaw(url);
        if (state)
            await this.waitForState(state);
    }

    async waitForState(state, timeout = 15000) {
        await this.waitFor((wanted) => document.documentElement?.dataset.state === wanted, state, timeout);
    }

    // Polls a page function until it returns a true value.
    async waitFor(fn, arg, timeout = 5000) {
        const end = Date.now() + timeout;
        for (;;) {
            let value;
            try {
                value = await this.evaluate(fn, arg);
            } catch (error) {
                // A page on its way to another (a link followed) has no document to ask.
                if (!/context|navigat|detached|destroyed/i.test(String(error?.message)) || Date.now() > end)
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
}

class PlaywrightPage extends PageBase {
    constructor(page, context) {
        super();
        this.page = page;
        this.context = context;
    }
    gotoRaw(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    insertText(text) { return this.page.keyboard.insertText(text); }
    setViewport(viewport) { return this.page.setViewportSize(viewport); }
    screenshot(file) { return this.page.screenshot({ path: file }); }
    isClosed() { return this.page.isClosed(); }
    close() { return this.context.close(); }
}

class PuppeteerPage extends PageBase {
    constructor(page, close) {
        super();
        this.page = page;
        this.closeAll = close;
    }
    async gotoRaw(url) { await this.page.goto(url); }
    async reload() { await this.page.reload(); }
    // What puppeteer's own sendCharacter does, for a whole text at once: the editing command that
    // typing and pasting go through.
    insertText(text) {
        return this.page.evaluate((t) => { document.execCommand('insertText', false, t); }, text);
    }
    setViewport(viewport) { return this.page.setViewport(viewport); }
    async screenshot(file) { await this.page.screenshot({ path: file }); }
    isClosed() { return this.page.isClosed(); }
    close() { return this.closeAll(); }
}

export function artifact(name)
{
    fs.mkdirSync(artifactsDir, { recursive: true });
    return path.join(artifactsDir, `${browserName}-${name}.png`);
}

// ---------------------------------------------------------------------------------------------
// Nothing left running: the processes started under this one (browsers and their helpers).

function processTable()
{
    const table = [];
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            if (fields[0] === 'Z')
                continue;
            const command = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8').replaceAll('\0', ' ').trim();
            table.push({ pid: Number(entry), parent: Number(fields[1]), command });
        } catch {
            // the process ended while we looked
        }
    }
    return table;
}

// The processes started under this one (browsers and their helpers), and the helpers that a
// browser of ours left to the system (Firefox's crash helper names its browser's pid).
export function descendants(pid = process.pid, browsers = [])
{
    const table = processTable();
    const found = [];
    const queue = [pid];
    while (queue.length > 0) {
        const parent = queue.shift();
        for (const child of table.filter((p) => p.parent === parent)) {
            found.push(child);
            queue.push(child.pid);
        }
    }
    for (const helper of table.filter((p) => p.parent === 1))
        if (browsers.some((b) => helper.command.split(' ').includes(String(b))) && !found.includes(helper))
            found.push(helper);
    return found.map((p) => `${p.pid} ${p.command}`);
}

// Waits a little for processes that are on their way out.
export async function leftRunning(browsers = [])
{
    for (let i = 0; i < 50; ++i) {
        const left = descendants(process.pid, browsers);
        if (left.length === 0)
            return [];
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return descendants(process.pid, browsers);
}

// One server and one browser for a test file, closed after it; the file fails if anything it
// started is still running then.
export function session(hooks)
{
    const held = { server: null, browser: null };
    hooks.before(async () => {
        requireSite();
        held.server = await startServer();
        held.browser = await launchBrowser();
    });
    hooks.after(async () => {
        noteBrowsers();
        const browsers = [...launchedBrowsers];
        const closing = [];
        if (held.browser)
            closing.push(held.browser.close());
        if (held.server)
            closing.push(held.server.close());
        await Promise.all(closing);
        const left = await leftRunning(browsers);
        if (left.length > 0)
            throw new Error(`left running after the tests:\n${left.join('\n')}`);
        if (held.server?.listening)
            throw new Error('the loopback server is still listening');
    });
    return held;
}
