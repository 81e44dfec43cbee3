// Benchmark, not a test: the main thread's long tasks while a program page starts, in headless
// Chromium with its CPU slowed down (a phone-class CPU: 4x by default). Each run is a fresh
// browser context (empty caches: a first visit) that loads the page and waits until the program
// runs and the page has been quiet for a while; the page's own PerformanceObserver records every
// task over 50 ms. Prints per page the (lower) median of the runs' blocking time (the time of
// each task beyond 50 ms, added up), of the longest task and of the number of long tasks;
// asserts nothing.
//
//   node long-tasks.mjs [--runs N] [--rate R] [--trace DIR] [PAGE.html ...]
//
// PAGE defaults to the three program pages. --trace DIR also writes one Chrome trace per page
// (DIR/PAGE.json, loadable in the DevTools performance panel) and prints what the long tasks of
// that run spent their time on (the trace events with the most self time inside them).
// KAZCALC_WEB_SITE names the site (default build/web/site), KAZCALC_CHROMIUM the browser.
import fs from 'node:fs';
import path from 'node:path';

import { startChromium } from '../testing/chromium.mjs';
import { siteDir } from '../testing/harness.mjs';
import { serve } from '../testing/serve.mjs';
import { checkNothingLeft, commandLine, lowerMedian } from './shared.mjs';

const given = commandLine('node long-tasks.mjs [--runs N] [--rate R] [--trace DIR] [PAGE.html ...]', {
    runs: { type: 'string', default: '10' },
    rate: { type: 'string', default: '4' },
    trace: { type: 'string' },
});
const options = {
    runs: Number(given.runs), rate: Number(given.rate), trace: given.trace && path.resolve(given.trace), pages: given.pages,
};

// Recorded from the document's start: every long task, and when the program took over.
const probe = `
  window.__longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.__longTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: 'longtask', buffered: true });
`;

// After the program runs: no long task for this long ends the run.
const quietMs = 1500;

async function run(browser, url, tracePath)
{
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'en-US' });
    try {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: options.rate });
        await page.addInitScript(probe);
        if (tracePath)
            await browser.startTracing(page, { path: tracePath, categories: [
                'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm',
                'disabled-by-default-v8.compile', 'blink', 'loading', 'toplevel'] });
        // Asked through the protocol itself: the driver's own page helpers would inject its
        // script into the page, a long task of their own.
        const ask = async (expression) =>
            (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
        await page.goto(url, { waitUntil: 'commit' });
        const end = Date.now() + 60000;
        // A program page says when its program runs; any other page (a floor page, for
        // comparison) is waited for until it has loaded.
        const started = `(document.documentElement.dataset.state ?? (document.readyState === 'complete' && 'running'))`;
        while (await ask(started) !== 'running') {
            if (Date.now() > end)
                throw new Error(`${url}: the program did not start`);
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        // Until the page is quiet: the service worker's registration and anything after load.
        let seen = -1;
        for (;;) {
            await new Promise((resolve) => setTimeout(resolve, quietMs));
            const count = await ask('window.__longTasks.length');
            if (count === seen)
                break;
            seen = count;
        }
        const tasks = await ask('window.__longTasks');
        if (tracePath)
            await browser.stopTracing();
        return tasks;
    } finally {
        await context.close();
    }
}

// What the long tasks of the page's renderer main thread spent their time on: the trace events
// inside each, by self time on the thread's CPU clock (what the slow-down stretches).
function traceBreakdown(tracePath, page)
{
    const { traceEvents } = JSON.parse(fs.readFileSync(tracePath, 'utf8'));
    const parse = traceEvents.find((e) => e.name === 'ParseHTML' && (e.args?.beginData?.url ?? '').endsWith('/' + page));
    if (!parse)
        return ['    (the page\'s renderer is not in the trace)'];
    const onMain = traceEvents.filter((e) => e.ph === 'X' && e.pid === parse.pid && e.tid === parse.tid && e.dur > 0);
    const tasks = onMain.filter((e) => e.name === 'RunTask' && e.dur > 50000);
    const lines = [];
    for (const task of tasks) {
        const end = task.ts + task.dur;
        const inside = onMain.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= end)
            .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
        // Self time: an event's time less that of the events directly inside it.
        const self = new Map();
        const stack = [];
        const time = (e) => e.tdur ?? e.dur;
        for (const event of inside) {
            while (stack.length > 0 && stack.at(-1).ts + stack.at(-1).dur <= event.ts)
                stack.pop();
            const label = describe(event);
            self.set(label, (self.get(label) ?? 0) + time(event));
            if (stack.length > 0) {
                const parent = describe(stack.at(-1));
                self.set(parent, self.get(parent) - time(event));
            }
            stack.push(event);
        }
        const top = [...self].filter(([, t]) => t > 1000).sort((a, b) => b[1] - a[1]).slice(0, 6)
            .map(([name, t]) => `${name} ${(t / 1000).toFixed(1)}`);
        lines.push(`    at ${((task.ts - parse.ts) / 1000).toFixed(0)} ms: ${(task.dur / 1000).toFixed(0)} ms`
            + ` (CPU ${((task.tdur ?? 0) / 1000).toFixed(1)}): ${top.join(', ')}`);
    }
    return lines;
}

function describe(event)
{
    const data = event.args?.data ?? event.args?.beginData ?? {};
    const where = data.url ? ' ' + data.url.split('/').pop() : data.functionName ? ' ' + data.functionName : '';
    return event.name + where;
}

const server = await serve(siteDir);
const browser = await startChromium();
try {
    console.log(`long tasks at start, Chromium ${browser.version()}, CPU slowed ${options.rate}x, ${options.runs} runs per page (medians)`);
    console.log('page                 blocking ms   longest ms   long tasks');
    const results = new Map(options.pages.map((p) => [p, []]));
    // Interleaved: one run of each page in turn.
    for (let i = 0; i < options.runs; ++i)
        for (const page of options.pages)
            results.get(page).push(await run(browser, server.url(page), null));
    for (const [page, runs] of results) {
        const blocking = runs.map((tasks) => tasks.reduce((sum, t) => sum + Math.max(0, t.duration - 50), 0));
        const longest = runs.map((tasks) => Math.max(0, ...tasks.map((t) => t.duration)));
        const count = runs.map((tasks) => tasks.length);
        console.log(`${page.padEnd(20)} ${lowerMedian(blocking).toFixed(0).padStart(11)} ${lowerMedian(longest).toFixed(0).padStart(12)} ${String(lowerMedian(count)).padStart(12)}`
            + `   (blocking per run: ${blocking.map((b) => b.toFixed(0)).join(' ')})`);
    }
    if (options.trace) {
        fs.mkdirSync(options.trace, { recursive: true });
        for (const page of options.pages) {
            const file = path.join(options.trace, page.replace(/\.html$/, '') + '.json');
            const tasks = await run(browser, server.url(page), file);
            console.log(`${page}: trace ${file}; long tasks (page's figures) ${tasks.map((t) => t.duration.toFixed(0)).join(', ') || 'none'}`);
            for (const line of traceBreakdown(file, page))
                console.log(line);
        }
    }
} finally {
    await browser.close();
    await server.close();
}
await checkNothingLeft();
