// What the app tests add to the web test harness (shell/web/testing): the site's service
// worker as the build wrote it, and as a page sees it.
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { siteDir } from '../../../shell/web/testing/harness.mjs';

// The site's files as its service worker lists them: [path, sha256] pairs.
export function workerFiles(dir = siteDir) {
  const text = readFileSync(path.join(dir, 'sw.js'), 'utf8');
  return [...text.matchAll(/^\s*\['([^']+)', '([0-9a-f]{64})'\],?$/gm)].map((match) => [match[1], match[2]]);
}

export function workerVersion(dir = siteDir) {
  return /const VERSION = '([0-9a-f]+)';/.exec(readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];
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
