// Debian's browsers for the tests, started by the npm drivers (no browser is downloaded):
// Chromium through playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const chromiumPath = process.env.KAZCALC_CHROMIUM || '/usr/bin/chromium';
export const firefoxPath = process.env.KAZCALC_FIREFOX || '/usr/bin/firefox-esr';

// Without these Chromium keeps reaching for Google's services, which this network refuses.
export const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage',
];

// Headless Chromium with a fresh profile; close() ends it and removes the profile.
export async function launchChromium({ locale } = {}) {
  const { chromium } = await import('playwright-core');
  const profile = mkdtempSync(path.join(os.tmpdir(), 'kazcalc-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: chromiumArgs,
    locale,
    viewport: { width: 1280, height: 900 },
  });
  const close = async () => {
    await context.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}
