// Each program page an installable app of its own: Chromium reports no installability error,
// the manifest names the program as its menu entry does and is an app apart from the other two,
// and every icon it declares is a PNG of the declared size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { repositoryRoot as sourceDir, session, siteDir } from '../../../shell/web/testing/harness.mjs';

const programs = ['speedcalc', 'masscalc', 'areaformulas'];
// Firefox and WebKitGTK install no web apps: Chromium's profile.
const held = session({ before, after }, { browser: 'chromium', profile: true });

// Width and height from a PNG's header (signature, then the IHDR chunk).
function pngSize(file) {
  const bytes = readFileSync(file);
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', `${file}: not a PNG`);
  assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR', `${file}: no IHDR first`);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

function desktopEntry(program, key) {
  const text = readFileSync(path.join(sourceDir, `desktop/applications/kz.kazcalc.${program}.desktop`), 'utf8');
  return new RegExp(`^${key.replace(/[[\]]/g, '\\$&')}=(.*)$`, 'm').exec(text)[1];
}

const manifest = (program) => JSON.parse(readFileSync(path.join(siteDir, `${program}.webmanifest`), 'utf8'));

describe('the manifests', () => {
  for (const program of programs) {
    test(`${program}: named, described and placed as its own app`, () => {
      const m = manifest(program);
      assert.equal(m.name, desktopEntry(program, 'Name[kk]'));
      assert.equal(m.description, desktopEntry(program, 'Comment[kk]'));
      assert.ok(m.short_name && m.name.startsWith(m.short_name), m.short_name);
      assert.equal(m.lang, 'kk');
      assert.equal(m.display, 'standalone');
      assert.equal(m.start_url, `${program}.html`);
      assert.equal(m.id, `${program}.html`);
      assert.equal(m.scope, `${program}.html`);
      assert.equal(m.background_color, '#008000');
    });

    test(`${program}: the icons are there at their declared sizes`, () => {
      const icons = manifest(program).icons;
      const declared = icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
      assert.deepEqual(declared, ['192x192 any', '512x512 any', '512x512 maskable']);
      for (const icon of icons) {
        assert.equal(icon.type, 'image/png');
        assert.equal(pngSize(path.join(siteDir, icon.src)), icon.sizes, icon.src);
      }
    });
  }

  test('the pages link their own manifest', () => {
    for (const program of programs) {
      const html = readFileSync(path.join(siteDir, `${program}.html`), 'utf8');
      assert.deepEqual([...html.matchAll(/<link rel="manifest" href="([^"]+)">/g)].map((m) => m[1]),
                       [`${program}.webmanifest`]);
    }
  });
});

describe('installability (chromium)', () => {
  for (const program of programs) {
    test(`${program}.html is installable`, async () => {
      const page = await held.profile.open(held.server.url(`${program}.html`));
      const cdp = await held.profile.cdp(page);
      const { url, errors } = await cdp.send('Page.getAppManifest');
      assert.equal(url, held.server.url(`${program}.webmanifest`));
      assert.deepEqual(errors, []);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      // The browser's reading: the app's id and scope are the page, so the three install apart.
      const { appId } = await cdp.send('Page.getAppId');
      assert.equal(appId, held.server.url(`${program}.html`));
      await cdp.detach();
      await page.close();
    });
  }
});
