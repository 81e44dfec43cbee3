// What every web test shares: the built site, the loopback server, the browser of the run
// (KAZCALC_BROWSER: chromium, firefox or webkit) behind the one driver interface of
// browsers.mjs, screenshots, and the session: what a test file starts, and the check that it
// leaves nothing running (the page tests and the app tests alike).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser as launchEngine } from './browsers.mjs';
import { serve } from './serve.mjs';
import { descendants, leftRunning } from './system.mjs';

export { descendants, leftRunning };

const here = path.dirname(fileURLToPath(import.meta.url));
export const repositoryRoot = path.resolve(here, '../../..');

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

// The site (or `root`) served under `prefix` on loopback; see serve.mjs.
export const startServer = (root = siteDir, prefix = '/') => serve(root, { prefix });

// A copy of the site in a temporary folder (to rename a page in it); removed by `remove()`.
export function copySite()
{
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-site-'));
    fs.cpSync(siteDir, dir, { recursive: true });
    return { dir, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// Every browser process this one started, for the check that nothing is left running.
export const launchedBrowsers = new Set();
const noteBrowsers = () => {
    for (const line of descendants())
        launchedBrowsers.add(Number(line.split(' ')[0]));
};

// Starts the browser of this run (or `name`).
export async function launchBrowser(name = browserName)
{
    const engine = await launchEngine(name);
    noteBrowsers();
    return engine;
}

export function artifact(name)
{
    fs.mkdirSync(artifactsDir, { recursive: true });
    return path.join(artifactsDir, `${browserName}-${name}.png`);
}

// ---------------------------------------------------------------------------------------------
// A session: what a test file starts, stopped after it; the file fails if anything it started
// is still running then (browsers and their helpers, X servers, drivers, the server).
//
//   const held = session({ before, after }, options)   (node:test's hooks, of a file or a describe)
//   held.server    the loopback server of `root` (default: the built site; null: none)
//   held.browser   the engine `browser` (default: this run's; null: none), see browsers.mjs
//   held.profile   with `profile: true`, pages that share one profile of that engine (an app's
//                  service worker and caches)
export function session(hooks, { root = siteDir, browser = browserName, profile = false } = {})
{
    const held = { server: null, browser: null, profile: null };
    hooks.before(async () => {
        requireSite();
        if (root !== null)
            held.server = await startServer(root);
        if (browser !== null)
            held.browser = await launchBrowser(browser);
        if (profile)
            held.profile = await held.browser.profile();
    });
    hooks.after(async () => {
        noteBrowsers();
        const browsers = [...launchedBrowsers];
        await held.profile?.close();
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
