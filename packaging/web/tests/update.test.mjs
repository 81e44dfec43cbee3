// A new deployment: a second build of the site, with changed files, served in place of the
// first. While a page of the first version is open, every page goes on with the first version
// whole; once they are closed, the next start runs wholly on the second version, from the
// worker's store (no connection), and the first version's store is gone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync, cpSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  browserName, repositoryRoot as sourceDir, session, siteDir,
} from '../../../shell/web/testing/harness.mjs';
import { calculate } from '../../../shell/web/testing/program.mjs';
import { controllingVersion, waitForWorker, workerFiles, workerVersion } from './worker.mjs';

const cmake = process.env.KAZCALC_CMAKE || 'cmake';
const makeWorker = path.join(sourceDir, 'packaging/web/make-sw.cmake');

// What a page shows of the changed files: the window manager, the program's script and the
// page itself.
const markers = (page) => page.evaluate(() => ({
  desktop: globalThis.kazcalcSiteMarker ?? null,
  program: globalThis.kazcalcProgramMarker ?? null,
  page: document.querySelector('meta[name="kazcalc-site-marker"]')?.content ?? null,
}));
const none = { desktop: null, program: null, page: null };
const second = { desktop: 'v2', program: 'v2', page: 'v2' };

// The second build: three files changed, and the worker made again for them.
function deploySecondVersion(site) {
  appendFileSync(path.join(site, 'desktop.js'), "\nglobalThis.kazcalcSiteMarker = 'v2';\n");
  appendFileSync(path.join(site, 'speedcalc.js'), "\nglobalThis.kazcalcProgramMarker = 'v2';\n");
  const page = path.join(site, 'speedcalc.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<title>', '<meta name="kazcalc-site-marker" content="v2">\n<title>'));
  execFileSync(cmake, [`-DSITE=${site}`, '-P', makeWorker], { stdio: 'inherit' });
}

// The site in a folder of its own (its worker's scope), a page outside it to watch the worker
// from without being one of its pages.
const root = mkdtempSync(path.join(os.tmpdir(), 'kazcalc-update-'));
const site = path.join(root, 'site');
const held = session({ before, after }, { root, profile: true });
after(() => rmSync(root, { recursive: true, force: true }));

describe(`an update of the site (${browserName})`, () => {
  let probe;
  let first;

  before(async () => {
    cpSync(siteDir, site, { recursive: true });
    writeFileSync(path.join(root, 'probe.html'), '<!DOCTYPE html><title>probe</title>\n');
    probe = await held.profile.open(held.server.url('probe.html'));
  });

  // The versions of the registration's workers, as they report them.
  const workers = () => probe.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration('site/');
    const ask = (worker) => worker && new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => resolve(event.data);
      worker.postMessage('version', [channel.port2]);
    });
    return { active: (await ask(registration?.active)) ?? null, waiting: (await ask(registration?.waiting)) ?? null };
  });

  test('the first version stored and running', async () => {
    first = workerVersion(site);
    const page = await held.profile.open(held.server.url('site/speedcalc.html'));
    await waitForWorker(page);
    await page.reload();
    assert.equal(await controllingVersion(page), first);
    assert.deepEqual(await markers(page), none);
  });

  test('deployed while a page is open: the new version waits, every page stays wholly on the first', async () => {
    deploySecondVersion(site);
    assert.notEqual(workerVersion(site), first);
    const page = await held.profile.open(held.server.url('site/speedcalc.html'));
    assert.equal(await controllingVersion(page), first);
    assert.deepEqual(await markers(page), none);
    await probe.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration('site/');
      await registration.update();
      const installing = registration.installing;
      if (installing && !registration.waiting) {
        await new Promise((resolve, reject) => installing.addEventListener('statechange', () => {
          if (installing.state === 'installed') resolve();
          if (installing.state === 'redundant') reject(new Error('the new version failed to install'));
        }));
      }
    });
    assert.deepEqual(await workers(), { active: first, waiting: workerVersion(site) });
    await page.reload();
    assert.equal(await controllingVersion(page), first);
    assert.deepEqual(await markers(page), none);
  });

  test('the next start, without a connection: wholly the new version', async () => {
    const secondVersion = workerVersion(site);
    await held.profile.closePages('/site/');
    await probe.waitFor(async () => {
      const registration = await navigator.serviceWorker.getRegistration('site/');
      return registration.active && !registration.waiting && !registration.installing
        && registration.active.scriptURL.endsWith('sw.js') && registration.active.state === 'activated';
    }, undefined, 30000);
    assert.deepEqual(await workers(), { active: secondVersion, waiting: null });

    await held.profile.goOffline();
    if (!held.profile.goesOffline) await held.server.close();
    const page = await held.profile.open(held.server.url('site/speedcalc.html'));
    assert.equal(await controllingVersion(page), secondVersion);
    assert.deepEqual(await markers(page), second);
    // The store: the new version's files, byte for byte, and nothing of the old one.
    const stored = await page.evaluate(async () => {
      const names = await caches.keys();
      const hashes = {};
      for (const name of names) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
          const body = await (await cache.match(request)).arrayBuffer();
          const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
          hashes[new URL(request.url).pathname.replace(/^\/site\//, '')] =
            Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
        }
      }
      return { names, hashes };
    });
    assert.deepEqual(stored.names, [`kazcalc-${secondVersion}`]);
    assert.deepEqual(stored.hashes, Object.fromEntries(workerFiles(site)));
    assert.deepEqual(await calculate(page, '36'), { result: '36 км/ч – это 10 м/с', error: null });
  });
});
