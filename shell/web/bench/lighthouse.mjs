// Benchmark, not a test: Lighthouse (npm, pinned in package-lock.json) on every page of the
// site and, side by side in the same run, on the floor pages of the team's start-up kit
// (web_floor.html, wasm_floor.html: `perf/web/floor/build DIR`), in Debian's Chromium, for
// both form factors: mobile (a phone-class CPU, 4x slower, and a slow 4G link, simulated) and
// desktop. Rounds are interleaved, each round in a rotated order. Prints per page and form
// factor the category scores, the layout shift (CLS) and the total blocking time (TBT):
// medians of the runs, with their range; then each page's TBT less wasm_floor's of the same
// round (median), the figure the start is held to (at most 20 ms), and the blocking time the
// page's main-thread tasks give from their CPU time at the run's slow-down (mainThreadTasks:
// less moved by other work on the machine than Lighthouse's own figure). Asserts nothing.
//
//   node shell/web/bench/lighthouse.mjs [--runs N] [--floors DIR] [--form-factor mobile|desktop]
//                                       [--json FILE] [--details] [--trace DIR] [--site DIR ...]
//                                       [PAGE.html ...]
//
// PAGE defaults to the index and the three program pages. --floors DIR (or KAZCALC_WEB_FLOORS)
// adds the floor pages. --details prints, for the median run of each page, what shifted, the
// long tasks with their scripts, and the page's main-thread tasks one by one. --trace DIR keeps
// each run's trace (DIR/FORM-ROUND-PAGE.json, loadable in the DevTools performance panel);
// --json FILE every run's figures.
// --site DIR names the site (default KAZCALC_WEB_SITE, else build/web/site); given twice or
// more, the sites' pages are measured side by side (two builds before and after a change).
// KAZCALC_CHROMIUM names the browser.
//
// Chromium 156 renamed an argument of its PipelineReporter trace events (chrome_frame_reporter
// is now frame_reporter); Lighthouse 12 reads only the old name, and the diagnostics built on
// them (the layout-shift elements among them) fail without it. The trace gatherer below copies
// the new name to the old. The category scores do not depend on it.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import defaultConfig from 'lighthouse/core/config/default-config.js';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import Trace from 'lighthouse/core/gather/gatherers/trace.js';

import { chromiumPath } from '../testing/browsers.mjs';
import { serve } from '../testing/serve.mjs';
import { lowerMedian } from './shared.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');

const usage = 'usage: node lighthouse.mjs [--runs N] [--floors DIR] [--form-factor mobile|desktop] [--json FILE] [--details] [--trace DIR] [--site DIR ...] [PAGE.html ...]';
const options = { runs: 5, floors: process.env.KAZCALC_WEB_FLOORS ?? null, formFactors: ['mobile', 'desktop'],
                  json: null, details: false, trace: null, sites: [], pages: [] };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  const arg = argv[i];
  if (arg === '--runs') options.runs = Number(argv[++i]);
  else if (arg === '--floors') options.floors = argv[++i];
  else if (arg === '--form-factor') options.formFactors = [argv[++i]];
  else if (arg === '--json') options.json = path.resolve(argv[++i]);
  else if (arg === '--details') options.details = true;
  else if (arg === '--trace') options.trace = path.resolve(argv[++i]);
  else if (arg === '--site') options.sites.push(path.resolve(argv[++i]));
  else if (arg.startsWith('-') || !arg.endsWith('.html')) {
    console.error(usage);
    process.exit(2);
  } else options.pages.push(arg);
}
if (!(options.runs > 0) || options.formFactors.some((f) => f !== 'mobile' && f !== 'desktop')) {
  console.error(usage);
  process.exit(2);
}
if (options.pages.length === 0)
  options.pages = ['index.html', 'speedcalc.html', 'masscalc.html', 'areaformulas.html'];
if (options.sites.length === 0)
  options.sites.push(path.resolve(process.env.KAZCALC_WEB_SITE ?? path.join(root, 'build/web/site')));

// The floors are served beside the site, from the same origin, under floors/.
const routes = {};
const floorPages = [];
if (options.floors) {
  const floors = path.resolve(options.floors);
  for (const file of ['web_floor.html', 'wasm_floor.html', 'wasm_floor.js', 'wasm_floor.wasm']) {
    if (!fs.existsSync(path.join(floors, file))) {
      console.error(`${floors}/${file} is missing: build the floors with perf/web/floor/build ${floors}`);
      process.exit(2);
    }
    routes['/floors/' + file] = path.join(floors, file);
  }
  floorPages.push('floors/web_floor.html', 'floors/wasm_floor.html');
}
// Each page as [label, site index, path]; with two sites or more the labels say which (s1, s2...).
const label = (i, page) => (options.sites.length > 1 ? `s${i + 1}:` : '') + page;
const allPages = [...options.sites.flatMap((_, i) => options.pages.map((page) => [label(i, page), i, page])),
                  ...floorPages.map((page) => [page, 0, page])];

class RenamedArgumentTrace extends Trace {
  getArtifact() {
    for (const event of this._trace?.traceEvents ?? []) {
      const args = event.args;
      if (event.name === 'PipelineReporter' && args?.frame_reporter && !args.chrome_frame_reporter)
        args.chrome_frame_reporter = args.frame_reporter;
    }
    return this._trace;
  }
}
// Lighthouse's own configuration with that gatherer in place of its Trace gatherer (written
// out, not extended: an extension cannot put a class where the default names a gatherer).
const withTraceFix = (settings) => ({
  ...defaultConfig,
  settings: { ...defaultConfig.settings, ...settings },
  artifacts: defaultConfig.artifacts.map((artifact) =>
    artifact.id === 'Trace' ? { ...artifact, gatherer: { implementation: RenamedArgumentTrace } } : artifact),
});
const configs = { mobile: withTraceFix({}), desktop: withTraceFix(desktopConfig.settings) };

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const shortNames = { performance: 'perf', accessibility: 'a11y', 'best-practices': 'bp', seo: 'seo' };

const range = (values, digits) => {
  const finite = values.filter((v) => Number.isFinite(v));
  if (finite.length === 0) return 'n/a';
  return `${lowerMedian(finite).toFixed(digits)} [${Math.min(...finite).toFixed(digits)}–${Math.max(...finite).toFixed(digits)}]`;
};

// The page's main-thread tasks in the trace Lighthouse recorded (the load at full speed, which
// its mobile figures then slow down 4x in simulation): each task of at least 2 ms of CPU time,
// from the navigation, with what took its time (the trace events with the most self time in
// it). `estimated` is the blocking time those tasks would give at the run's CPU slow-down
// (mobile 4x, desktop 1x), counted from the first contentful paint: the CPU time moves far less
// with the machine's load than the wall time that Lighthouse's simulation starts from.
function mainThreadTasks(trace, url, timing, slowdown) {
  const events = trace?.traceEvents ?? [];
  const parse = events.find((e) => e.name === 'ParseHTML' && e.args?.beginData?.url === url);
  if (!parse) return { estimated: NaN, tasks: [] };
  const onMain = events.filter((e) => e.ph === 'X' && e.pid === parse.pid && e.tid === parse.tid && e.dur > 0);
  const origin = timing?.observedTimeOriginTs ?? parse.ts;
  const paint = timing?.observedFirstContentfulPaintTs ?? origin;
  const tasks = [];
  let estimated = 0;
  for (const task of onMain.filter((e) => e.name === 'RunTask' && e.ts >= origin && (e.tdur ?? e.dur) >= 2000)) {
    const cpu = (task.tdur ?? task.dur) / 1000;
    if (task.ts >= paint) estimated += Math.max(0, slowdown * cpu - 50);
    const end = task.ts + task.dur;
    const inside = onMain.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= end)
      .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const self = new Map();
    const stack = [];
    for (const event of inside) {
      while (stack.length > 0 && stack.at(-1).ts + stack.at(-1).dur <= event.ts) stack.pop();
      const label = describe(event);
      self.set(label, (self.get(label) ?? 0) + event.dur);
      if (stack.length > 0) self.set(describe(stack.at(-1)), self.get(describe(stack.at(-1))) - event.dur);
      stack.push(event);
    }
    const top = [...self].filter(([, t]) => t >= 500).sort((a, b) => b[1] - a[1]).slice(0, 4)
      .map(([name, t]) => `${name} ${(t / 1000).toFixed(1)}`);
    tasks.push(`at ${((task.ts - origin) / 1000).toFixed(0)}${task.ts < paint ? ' (before FCP)' : ''}: CPU ${cpu.toFixed(1)} ms`
      + ` (wall ${(task.dur / 1000).toFixed(1)}): ${top.join(', ')}`);
  }
  return { estimated, tasks };
}

function describe(event) {
  const data = event.args?.data ?? event.args?.beginData ?? {};
  const where = data.url ? ' ' + String(data.url).split('/').pop() : data.functionName ? ' ' + data.functionName : '';
  return event.name + where;
}

// One Lighthouse run's figures, and what --details prints of it.
function figures(lhr, artifacts) {
  const timing = lhr.audits.metrics?.details?.items?.[0];
  const slowdown = lhr.configSettings.throttling?.cpuSlowdownMultiplier ?? 1;
  const { estimated, tasks } = mainThreadTasks(artifacts?.Trace, lhr.finalDisplayedUrl, timing, slowdown);
  const audit = (id) => lhr.audits[id];
  const record = {
    scores: Object.fromEntries(categories.map((c) => [c, Math.round((lhr.categories[c]?.score ?? NaN) * 100)])),
    cls: audit('cumulative-layout-shift')?.numericValue ?? NaN,
    tbt: audit('total-blocking-time')?.numericValue ?? NaN,
    fcp: audit('first-contentful-paint')?.numericValue ?? NaN,
    lcp: audit('largest-contentful-paint')?.numericValue ?? NaN,
    errors: Object.values(lhr.audits).filter((a) => a.errorMessage).map((a) => `${a.id}: ${a.errorMessage}`),
    failed: Object.fromEntries(['accessibility', 'seo', 'best-practices'].map((c) =>
      [c, (lhr.categories[c]?.auditRefs ?? []).filter((r) => r.weight > 0 && audit(r.id)?.score !== null && audit(r.id)?.score < 1)
        .map((r) => r.id)])),
    shifts: (audit('layout-shifts')?.details?.items ?? []).map((item) =>
      `${(item.score ?? 0).toFixed(4)} ${item.node?.selector ?? item.node?.snippet ?? '?'}`),
    longTasks: (audit('long-tasks')?.details?.items ?? []).map((item) =>
      `${String(item.url).split('/').pop() || '(page)'} at ${Math.round(item.startTime)} ms: ${Math.round(item.duration)} ms`),
    bootup: (audit('bootup-time')?.details?.items ?? []).map((item) =>
      `${String(item.url).split('/').pop() || item.url}: ${Math.round(item.total)} ms (script ${Math.round(item.scripting)}, parse/compile ${Math.round(item.scriptParseCompile)})`),
    estimated,
    tasks,
    mainThread: (audit('mainthread-work-breakdown')?.details?.items ?? []).map((item) =>
      `${item.groupLabel ?? item.group}: ${Math.round(item.duration)} ms`),
  };
  return record;
}

const servers = [];
for (const [i, site] of options.sites.entries()) servers.push(await serve(site, i === 0 ? { routes } : {}));
const chrome = await chromeLauncher.launch({
  chromePath: chromiumPath,
  // chrome-launcher adds its own flags against background work (networking, component
  // updates, sync, timers of hidden pages); as root Chromium runs only without its sandbox.
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-dev-shm-usage'],
  logLevel: 'silent',
});
// Stopped by hand: the browser goes too.
for (const signal of ['SIGINT', 'SIGTERM'])
  process.on(signal, () => { chrome.kill(); process.exit(130); });
const all = [];
try {
  const version = (await (await fetch(`http://127.0.0.1:${chrome.port}/json/version`)).json()).Browser;
  console.log(`Lighthouse ${(await import('lighthouse/package.json', { with: { type: 'json' } })).default.version}, ${version},`
    + ` ${options.runs} rounds, pages in a rotated order each round`);
  if (options.sites.length > 1) options.sites.forEach((site, i) => console.log(`s${i + 1}: ${site}`));
  for (const formFactor of options.formFactors) {
    for (let round = 0; round < options.runs; ++round) {
      for (let i = 0; i < allPages.length; ++i) {
        const [page, siteIndex, file] = allPages[(i + round) % allPages.length];
        const url = `${servers[siteIndex].origin}/${file}`;
        const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' }, configs[formFactor]);
        if (!result || result.lhr.runtimeError) {
          console.log(`${formFactor} ${page}: ${result?.lhr.runtimeError?.message ?? 'no result'}`);
          continue;
        }
        all.push({ formFactor, round, page, ...figures(result.lhr, result.artifacts) });
        if (options.trace) {
          fs.mkdirSync(options.trace, { recursive: true });
          const name = `${formFactor}-${round}-${page.replace(/[/:]/g, '-').replace(/\.html$/, '')}.json`;
          fs.writeFileSync(path.join(options.trace, name), JSON.stringify(result.artifacts.Trace));
        }
        process.stderr.write('.');
      }
    }
    process.stderr.write('\n');
  }
} finally {
  await chrome.kill();
  for (const server of servers) await server.close();
}
if (options.json) fs.writeFileSync(options.json, JSON.stringify(all, null, 1));

for (const formFactor of options.formFactors) {
  console.log(`\n${formFactor}: medians [min–max] of ${options.runs} runs`);
  console.log(`${'page'.padEnd(24)} ${categories.map((c) => shortNames[c].padStart(4)).join(' ')}  ${'CLS'.padEnd(22)}`
    + ` ${'TBT ms'.padEnd(16)} ${'TBT - wasm_floor'.padEnd(18)} from CPU`);
  const runsOf = (page) => all.filter((r) => r.formFactor === formFactor && r.page === page);
  const floorTbt = new Map(runsOf('floors/wasm_floor.html').map((r) => [r.round, r.tbt]));
  for (const [page] of allPages) {
    const runs = runsOf(page);
    if (runs.length === 0) continue;
    const scores = categories.map((c) => String(lowerMedian(runs.map((r) => r.scores[c]).filter((v) => Number.isFinite(v)))).padStart(4)).join(' ');
    const overFloor = runs.filter((r) => floorTbt.has(r.round)).map((r) => r.tbt - floorTbt.get(r.round));
    console.log(`${page.padEnd(24)} ${scores}  ${range(runs.map((r) => r.cls), 3).padEnd(22)} ${range(runs.map((r) => r.tbt), 0).padEnd(16)}`
      + ` ${(overFloor.length ? range(overFloor, 0) : '').padEnd(18)} ${range(runs.map((r) => r.estimated), 0)}`);
  }
  for (const [page] of allPages) {
    const runs = runsOf(page);
    const scoreRuns = categories.map((c) => `${shortNames[c]} ${runs.map((r) => r.scores[c]).join('/')}`).join(', ');
    const failed = Object.keys(runs[0]?.failed ?? {}).map((c) => [c, [...new Set(runs.flatMap((r) => r.failed[c]))]])
      .filter(([, ids]) => ids.length > 0).map(([c, ids]) => `${shortNames[c]} ${ids.join(', ')}`);
    const errors = [...new Set(runs.flatMap((r) => r.errors))];
    console.log(`  ${page}: ${scoreRuns}; TBT ${runs.map((r) => Math.round(r.tbt)).join('/')}`
      + `${failed.length ? '; audits failed: ' + failed.join('; ') : ''}`
      + `${errors.length ? '; audit errors: ' + errors.join('; ') : ''}`);
    if (!options.details || runs.length === 0) continue;
    const middle = [...runs].sort((a, b) => a.tbt - b.tbt)[(runs.length - 1) >> 1];
    console.log(`    run of round ${middle.round} (TBT ${Math.round(middle.tbt)} ms, FCP ${Math.round(middle.fcp)} ms, LCP ${Math.round(middle.lcp)} ms)`);
    for (const [title, lines] of [['shifts', middle.shifts], ['long tasks', middle.longTasks],
                                  ['scripts', middle.bootup], ['main thread', middle.mainThread]])
      if (lines.length) console.log(`    ${title}: ${lines.join('; ')}`);
    console.log(`    tasks at full speed (ms from the navigation; blocking from their CPU: ${Math.round(middle.estimated)} ms):`);
    for (const line of middle.tasks) console.log(`      ${line}`);
  }
}
