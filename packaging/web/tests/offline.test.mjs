// Offline use: every page of the site visited once, then no connection: each page loads again
// from the service worker's store, whole, and its program works (a calculation, the error box,
// the input dialog). Also: on the first visit no request leaves the site's own origin.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { browserName, session } from '../../../shell/web/testing/harness.mjs';
import { askFormula, calculate, closeErrorBox } from '../../../shell/web/testing/program.mjs';
import { controllingVersion, waitForWorker, workerFiles, workerVersion } from './worker.mjs';

const converters = [
  { program: 'speedcalc', entry: '36', result: '36 км/ч – это 10 м/с' },
  { program: 'masscalc', entry: '2', result: '2 т – это 2000 кг' },
];
const pages = ['index.html', 'speedcalc.html', 'masscalc.html', 'areaformulas.html'];

const held = session({ before, after }, { profile: true });

describe(`offline use (${browserName})`, () => {
  const tabs = {};
  const otherOrigins = [];

  before(() => {
    held.profile.onRequest?.((url) => { if (new URL(url).origin !== held.server.origin) otherOrigins.push(url); });
  });

  test('a first visit stores every file of the site, and nothing comes from elsewhere', async () => {
    for (const file of pages) {
      tabs[file] = await held.profile.open(held.server.url(file));
      await waitForWorker(tabs[file]);
    }
    const version = workerVersion();
    const stored = await tabs['index.html'].evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return { names, urls: (await cache.keys()).map((request) => request.url) };
    });
    assert.deepEqual(stored.names, [`kazcalc-${version}`]);
    assert.deepEqual(stored.urls.sort(), workerFiles().map(([file]) => held.server.url(file)).sort());
    const allFiles = new Set(workerFiles().map(([file]) => '/' + file).concat(['/sw.js']));
    assert.deepEqual(held.server.requests.filter((file) => !allFiles.has(file)), [], 'requests for files the site does not hold');
    assert.deepEqual(otherOrigins, []);
  });

  test('without a connection every page loads again and works', async () => {
    const before = held.server.requests.length;
    await held.profile.goOffline();
    // Where the driver has no offline mode the server goes away, as a lost connection takes it.
    if (!held.profile.goesOffline) await held.server.close();
    const version = workerVersion();
    for (const file of pages) {
      await tabs[file].reload();
      assert.equal(await controllingVersion(tabs[file]), version, `${file}: answered by the worker`);
    }
    assert.match(await tabs['index.html'].evaluate(() => document.querySelector('.programs').textContent), /Жылдамдық/);

    for (const { program, entry, result } of converters) {
      const page = tabs[`${program}.html`];
      assert.deepEqual(await calculate(page, entry), { result, error: null }, program);
      const rejected = await calculate(page, 'abc');
      assert.match(rejected.error ?? '', /abc/, `${program}: the error box quotes the entry`);
      await closeErrorBox(page);
    }
    assert.equal(await askFormula(tabs['areaformulas.html'], '1'), 'S=ah/2;   a-табаны;   h-биіктігі');
    // Only the browser's own update check of the worker passes Chromium's offline mode.
    assert.deepEqual(held.server.requests.slice(before).filter((file) => file !== '/sw.js'), [],
                     'no page asked the server for a file while offline');
  });
});
