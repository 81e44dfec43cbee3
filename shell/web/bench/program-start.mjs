// Benchmark, not a test: where the program's own start goes on the page's main thread, in
// headless Chromium at full speed. Each run is a fresh browser context (a first visit) traced
// from the navigation until the program runs. From the trace it takes the task that runs the
// program's `main` (the one with the most first-call compilations of WebAssembly functions: V8
// compiles each function when it is first called) and prints, per page, the (lower) medians of
// that task's CPU time, of the number of functions compiled in it and of their compilation's
// CPU time; the other pages' runs are interleaved with each page's. Asserts nothing.
//
//   node program-start.mjs [--runs N] [--site DIR ...] [PAGE.html ...]
//
// PAGE defaults to the three program pages. Each --site DIR (default KAZCALC_WEB_SITE, else
// build/web/site) is measured in turn within each round, so that two builds of the site can be
// compared side by side. KAZCALC_CHROMIUM names the browser.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { startChromium } from '../testing/chromium.mjs';
import { siteDir } from '../testing/harness.mjs';
import { defaultViewport } from '../testing/page.mjs';
import { serve } from '../testing/serve.mjs';
import { checkNothingLeft, commandLine, lowerMedian } from './shared.mjs';

const given = commandLine('node program-start.mjs [--runs N] [--site DIR ...] [PAGE.html ...]', {
    runs: { type: 'string', default: '10' },
    site: { type: 'string', multiple: true, default: [siteDir] },
});
const options = { runs: Number(given.runs), sites: given.site.map((site) => path.resolve(site)), pages: given.pages };

// Thread (CPU) time of a trace event in ms, its wall time where the trace has no CPU clock.
const cpuMs = (event) => (event.tdur ?? event.dur) / 1000;

// The figures of one traced start: main's task and the compilations in it.
function programStart(tracePath)
{
    const { traceEvents } = JSON.parse(fs.readFileSync(tracePath, 'utf8'));
    const compilations = traceEvents.filter((e) => e.name === 'wasm.CompileLazy' && e.ph === 'X');
    if (compilations.length === 0)
        throw new Error(`${tracePath}: no WebAssembly function was compiled`);
    const { pid, tid } = compilations[0];
    const tasks = traceEvents.filter((e) => e.name === 'RunTask' && e.ph === 'X' && e.pid === pid && e.tid === tid);
    let main = null;
    let inMain = [];
    for (const task of tasks) {
        const inside = compilations.filter((c) => c.ts >= task.ts && c.ts + c.dur <= task.ts + task.dur);
        if (inside.length > inMain.length) {
            main = task;
            inMain = inside;
        }
    }
    return {
        mainCpu: cpuMs(main),
        compiled: inMain.length,
        compileCpu: inMain.reduce((sum, c) => sum + cpuMs(c), 0),
        allCompiled: compilations.length,
    };
}

async function run(browser, url, tracePath)
{
    const context = await browser.newContext({ viewport: defaultViewport });
    try {
        const page = await context.newPage();
        await browser.startTracing(page, {
            path: tracePath, categories: ['toplevel', 'v8.wasm', 'devtools.timeline', 'disabled-by-default-devtools.timeline'],
        });
        await page.goto(url, { waitUntil: 'commit' });
        await page.waitForFunction(() => document.documentElement.dataset.state === 'running', null, { timeout: 60000 });
        await browser.stopTracing();
        return programStart(tracePath);
    } finally {
        await context.close();
    }
}

const servers = [];
for (const site of options.sites)
    servers.push(await serve(site));
const browser = await startChromium();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kazcalc-program-start-'));
try {
    console.log(`the program's start, Chromium ${browser.version()}, full speed, ${options.runs} runs per page (medians)`);
    const results = new Map();
    for (let i = 0; i < options.runs; ++i) {
        for (const page of options.pages) {
            for (const [s, server] of servers.entries()) {
                const key = `${options.sites[s]} ${page}`;
                if (!results.has(key))
                    results.set(key, []);
                results.get(key).push(await run(browser, server.url(page), path.join(scratch, 'trace.json')));
            }
        }
    }
    const width = Math.max(...[...results.keys()].map((key) => key.length));
    console.log(`${'site page'.padEnd(width)}  main task CPU ms   compiled in it   their CPU ms   compiled in all`);
    for (const [key, runs] of results) {
        const figure = (name, digits) => lowerMedian(runs.map((r) => r[name])).toFixed(digits);
        console.log(`${key.padEnd(width)} ${figure('mainCpu', 1).padStart(17)} ${figure('compiled', 0).padStart(16)}`
            + ` ${figure('compileCpu', 1).padStart(14)} ${figure('allCompiled', 0).padStart(17)}`
            + `   (main task CPU per run: ${runs.map((r) => r.mainCpu.toFixed(1)).join(' ')})`);
    }
} finally {
    await browser.close();
    for (const server of servers)
        await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}
await checkNothingLeft();
