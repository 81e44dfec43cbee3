// What every web test shares: the built site, the loopback server, the browser of the run
// (KAZCALC_BROWSER: chromium, firefox or webkit) behind the one driver interface of
// browsers.mjs, screenshots, and the check that a test file leaves nothing running.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser as launchEngine } from './browsers.mjs';
import { serve } from './serve.mjs';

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
