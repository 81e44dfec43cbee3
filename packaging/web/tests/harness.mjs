// What the app tests share: the built site, a loopback server that counts what it is asked
// for, Debian's browsers (Chromium through playwright-core, Firefox ESR through puppeteer-core
// over WebDriver BiDi) behind one small page interface, and a program's window driven as a
// user drives it.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../serve.mjs';
import { firefoxPath, launchChromium } from '../../../shell/web/testing/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../../..');
export const siteDir = path.resolve(process.env.KAZCALC_WEB_SITE || path.join(sourceDir, 'build/web/site'));
export const browserName = process.env.KAZCALC_BROWSER || 'chromium';
export const programs = ['speedcalc', 'masscalc', 'areaformulas'];

// The site's files as its service worker lists them: [path, sha256] pairs.
export function workerFiles(dir = siteDir) {
  const text = readFileSync(path.join(dir, 'sw.js'), 'utf8');
  return [...text.matchAll(/^\s*\['([^']+)', '([0-9a-f]{64})'\],?$/gm)].map((match) => [match[1], match[2]]);
}

export function workerVersion(dir = siteDir) {
  return /const VERSION = '([0-9a-f]+)';/.exec(readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];
}

// Serves `root`; `requests` lists the paths asked for, `stop()` ends the server and every
// connection it holds.
export async function startServer(root = siteDir) {
  const server = await serve(root);
  const requests = [];
  server.on('request', (request) => requests.push(new URL(request.url, server.url).pathname));
  return {
    url: (file = '') => server.url + file,
    origin: new URL(server.url).origin,
    requests,
    stop: () => new Promise((resolve) => {
      if (!server.listening) return resolve();
      server.close(() => resolve());
      server.closeAllConnections();
    }),
  };
}

// The browser of this run with one profile (the service worker and its caches live there) for
// the whole test. goOffline(): no request of a page leaves the browser any more (Chromium's
// offline mode; Firefox: the caller stops the server, as a lost connection does).
// closePages(part): closes the pages whose address holds `part`.
export async function launch(name = browserName) {
  if (name === 'chromium') {
    const browser = await launchChromium();
    return {
      name,
      async open(url) {
        const page = await browser.context.newPage();
        if (url) await page.goto(url);
        return wrapPlaywright(page);
      },
      closePages: async (part) => {
        for (const page of browser.context.pages()) if (page.url().includes(part)) await page.close();
      },
      goOffline: () => browser.context.setOffline(true),
      goOnline: () => browser.context.setOffline(false),
      cdp: (page) => browser.context.newCDPSession(page.raw),
      onRequest: (callback) => browser.context.on('request', (request) => callback(request.url())),
      close: browser.close,
    };
  }
  if (name === 'firefox') {
    const { default: puppeteer } = await import('puppeteer-core');
    const profile = mkdtempSync(path.join(os.tmpdir(), 'kazcalc-app-firefox-'));
    const browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: firefoxPath,
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: {
        'browser.shell.checkDefaultBrowser': false,
        'app.update.enabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
      },
    });
    return {
      name,
      async open(url) {
        const page = await browser.newPage();
        if (url) await page.goto(url);
        return wrapPuppeteer(page);
      },
      closePages: async (part) => {
        for (const page of await browser.pages()) if (page.url().includes(part)) await page.close();
      },
      goOffline: async () => {},
      goOnline: async () => {},
      close: async () => {
        await browser.close().catch(() => {});
        rmSync(profile, { recursive: true, force: true });
      },
    };
  }
  throw new Error(`unknown browser ${name}`);
}

function wrapPlaywright(page) {
  return {
    raw: page,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg) => page.waitForFunction(fn, arg, { timeout: 20000 }),
    click: (selector) => page.click(selector),
    type: (text) => page.keyboard.insertText(text),
    press: (key) => page.keyboard.press(key),
    close: () => page.close(),
  };
}

function wrapPuppeteer(page) {
  return {
    raw: page,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg) => page.waitForFunction(fn, { timeout: 20000 }, arg),
    click: (selector) => page.click(selector),
    type: (text) => page.keyboard.type(text),
    press: (key) => page.keyboard.press(key),
    close: () => page.close(),
  };
}

// Waits until the site's service worker has stored its version and is active; it controls
// the pages loaded from then on (not `page` itself, until it loads again).
export async function waitForWorker(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
}

// The version the worker that controls the page reports (null: no worker controls it).
export function controllingVersion(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const worker = navigator.serviceWorker.controller;
    if (!worker) return resolve(null);
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data);
    worker.postMessage('version', [channel.port2]);
  }));
}

// The program's window, used as a user uses it: a calculation, a rejected entry and its
// error box, the formula program's input dialog. Each returns what the window showed.
const waitForWindow = (page) => page.waitFor(() => document.documentElement.dataset.state === 'running');

export async function calculate(page, entry) {
  await waitForWindow(page);
  await page.click('#Edit1');
  await page.evaluate(() => document.querySelector('#Edit1').select());
  await page.type(entry);
  await page.click('#Button1');
  await page.waitFor(() => document.querySelector('#Label3').textContent.trim() !== ''
                           || document.querySelector('#errorbox')?.open === true);
  return page.evaluate(() => ({
    result: document.querySelector('#Label3').textContent,
    error: document.querySelector('#errorbox')?.open ? document.querySelector('#errortext').textContent : null,
  }));
}

export async function closeErrorBox(page) {
  await page.click('#errorok');
  await page.waitFor(() => document.querySelector('#errorbox')?.open !== true);
}

export async function askFormula(page, answer) {
  await waitForWindow(page);
  await page.click('#Button1');
  await page.waitFor(() => document.querySelector('#inputbox')?.open === true);
  await page.type(answer);
  await page.press('Enter');
  await page.waitFor(() => document.querySelector('#inputbox')?.open !== true
                           && document.querySelector('#Label4').textContent.trim() !== '');
  return page.evaluate(() => document.querySelector('#Label4').textContent);
}
