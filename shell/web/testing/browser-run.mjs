// Runs a test program built for the browser (a GoogleTest .js + .wasm pair) in a page of
// headless Chromium, as CTest's emulator: prints what the program prints and exits with its
// status. The page carries the site's page script and style sheet and the body of a program's
// page without its window, so the program's windows are made as in the real pages. The
// program sees the KAZCALC_* variables of the environment; KAZCALC_BROWSER_LOCALE sets the
// browser's language (default en-US). Anything left running after the browser has closed
// fails the run.
//
//   node browser-run.mjs PROGRAM.js [ARGUMENTS...]
//   (KAZCALC_WEB_SITE: the built site; KAZCALC_WEB_PAGE_BODY: the body the build wrote;
//   KAZCALC_WEB_STYLE_SHEET: the style sheet the build wrote, which the program pages inline)
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchBrowser } from './browsers.mjs';
import { serve } from './serve.mjs';
import { leftRunning } from './system.mjs';

const [program, ...programArguments] = process.argv.slice(2);
const site = process.env.KAZCALC_WEB_SITE;
const body = process.env.KAZCALC_WEB_PAGE_BODY;
const styleSheet = process.env.KAZCALC_WEB_STYLE_SHEET;
if (!program || !site || !body || !styleSheet) {
  console.error('usage: KAZCALC_WEB_SITE=SITE KAZCALC_WEB_PAGE_BODY=BODY.html KAZCALC_WEB_STYLE_SHEET=kazcalc.css node browser-run.mjs PROGRAM.js [ARGUMENTS...]');
  process.exit(64);
}
const timeoutMs = Number(process.env.KAZCALC_BROWSER_RUN_TIMEOUT_MS || 240000);

const programDir = path.dirname(path.resolve(program));
const name = path.basename(program);
const pages = mkdtempSync(path.join(os.tmpdir(), 'kazcalc-run-'));
writeFileSync(path.join(pages, 'run.html'), `<!DOCTYPE html>
<html lang="kk"><head><meta charset="utf-8"><title>${name}</title><link rel="icon" href="icons/kazcalc.svg">
<link rel="stylesheet" href="kazcalc.css">
<script src="run-setup.js" defer></script><script src="desktop.js" defer></script>
<script src="program/${name}" defer></script></head><body>
${readFileSync(body, 'utf8')}</body></html>\n`);
const environment = Object.fromEntries(Object.entries(process.env).filter(([name]) => name.startsWith('KAZCALC_')));
writeFileSync(path.join(pages, 'run-setup.js'), `var Module = {
  arguments: ${JSON.stringify(programArguments)},
  preRun: [() => { Object.assign(Module.ENV, ${JSON.stringify(environment)}); }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onExit: (status) => { window.kazcalcExit(status); },
  onAbort: (reason) => { console.error('aborted: ' + reason); window.kazcalcExit(134); },
};
window.addEventListener('error', (event) => { console.error('uncaught: ' + event.message); });
`);

const routes = {
  '/kazcalc.css': path.resolve(styleSheet),
  '/run.html': path.join(pages, 'run.html'),
  '/run-setup.js': path.join(pages, 'run-setup.js'),
  [`/program/${name}`]: path.resolve(program),
  [`/program/${name.replace(/\.js$/, '.wasm')}`]: path.join(programDir, name.replace(/\.js$/, '.wasm')),
};
const server = await serve(site, { routes });
const browser = await launchBrowser('chromium');
let status = 1;
try {
  // The playwright page under the driver interface's: its console and bindings.
  const { page } = await browser.open({
    locale: process.env.KAZCALC_BROWSER_LOCALE || 'en-US', viewport: { width: 1280, height: 900 },
  });
  page.on('console', (message) => {
    (message.type() === 'error' ? process.stderr : process.stdout).write(message.text() + '\n');
  });
  page.on('pageerror', (error) => process.stderr.write(`page error: ${error.message}\n`));
  // The exit binding is in place before the page loads: a quick program ends before it would be.
  let exit;
  const exited = new Promise((resolve) => { exit = resolve; });
  await page.exposeFunction('kazcalcExit', (status) => exit(status));
  await page.goto(server.url('run.html'));
  let timer;
  const timedOut = new Promise((resolve) => { timer = setTimeout(() => resolve('timeout'), timeoutMs); });
  const result = await Promise.race([exited, timedOut]);
  clearTimeout(timer);
  if (result === 'timeout') {
    process.stderr.write(`${name}: no exit within ${timeoutMs} ms\n`);
  } else {
    status = Number(result);
  }
} catch (error) {
  process.stderr.write(`${name}: ${error.stack || error}\n`);
} finally {
  await browser.close();
  await server.close();
  rmSync(pages, { recursive: true, force: true });
}
// A test like any other: it leaves nothing running.
const left = await leftRunning();
if (left.length > 0) {
  process.stderr.write(`${name}: left running:\n${left.join('\n')}\n`);
  status ||= 1;
}
process.exit(status);
