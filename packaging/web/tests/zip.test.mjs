// The ZIP to deploy: exactly the site's files with their bytes, and the same bytes whenever it
// is made from the same files, whatever their times or the order they were written in.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, cpSync, mkdirSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { repositoryRoot as sourceDir, session, siteDir } from '../../../shell/web/testing/harness.mjs';

const python = process.env.KAZCALC_PYTHON || 'python3';
const packer = path.join(sourceDir, 'packaging/web/make-zip.py');
const version = /project\(kazcalc VERSION ([0-9.]+)/.exec(readFileSync(path.join(sourceDir, 'CMakeLists.txt'), 'utf8'))[1];
const built = process.env.KAZCALC_WEB_ZIP || path.join(siteDir, `../kazcalc-web-${version}.zip`);

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

function siteFiles(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
    ? siteFiles(path.join(dir, entry.name), `${prefix}${entry.name}/`)
    : [`${prefix}${entry.name}`]).sort();
}

// The entries as Python's zipfile reads them: name, time, mode, SHA-256 of the content.
function readZip(file) {
  const script = `import hashlib, json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps([[i.filename, list(i.date_time), i.external_attr >> 16, i.extra.hex(),
                   hashlib.sha256(z.read(i)).hexdigest()] for i in z.infolist()]))`;
  return JSON.parse(execFileSync(python, ['-c', script, file], { encoding: 'utf8' }))
    .map(([name, time, mode, extra, hash]) => ({ name, time, mode, extra, hash }));
}

function pack(site, output, environment = {}) {
  execFileSync(python, [packer, site, output, sourceDir], { env: { ...process.env, ...environment }, stdio: 'inherit' });
  return readFileSync(output);
}

function sourceEpoch() {
  if (process.env.SOURCE_DATE_EPOCH) return Number(process.env.SOURCE_DATE_EPOCH);
  return Number(execFileSync('git', ['-C', sourceDir, 'log', '-1', '--format=%ct'], { encoding: 'utf8' }).trim());
}

// No server and no browser: the packer's runs only, and nothing of them left running.
session({ before, after }, { root: null, browser: null });
const work = mkdtempSync(path.join(os.tmpdir(), 'kazcalc-zip-'));
after(() => rmSync(work, { recursive: true, force: true }));

describe('kazcalc-web ZIP', () => {
  test('holds exactly the site\'s files, in name order, with their bytes', () => {
    const entries = readZip(built);
    const files = siteFiles(siteDir);
    assert.deepEqual(entries.map((entry) => entry.name), files);
    for (const entry of entries) {
      assert.equal(entry.hash, sha256(readFileSync(path.join(siteDir, entry.name))), entry.name);
    }
  });

  test('its entries carry the commit\'s time, mode 0644 and nothing of the machine', () => {
    const when = new Date(sourceEpoch() * 1000);
    const expected = [when.getUTCFullYear(), when.getUTCMonth() + 1, when.getUTCDate(),
                      when.getUTCHours(), when.getUTCMinutes(), when.getUTCSeconds() & ~1];
    for (const entry of readZip(built)) {
      assert.deepEqual(entry.time, expected, entry.name);
      assert.equal(entry.mode, 0o100644, entry.name);
      assert.equal(entry.extra, '', entry.name);
    }
  });

  test('made again from the same files: the same bytes', () => {
    assert.ok(pack(siteDir, path.join(work, 'again.zip')).equals(readFileSync(built)));
  });

  test('made from a copy written in another order with other times: the same bytes', () => {
    const copy = path.join(work, 'copy');
    const files = siteFiles(siteDir);
    for (const file of [...files].reverse()) {
      mkdirSync(path.dirname(path.join(copy, file)), { recursive: true });
      cpSync(path.join(siteDir, file), path.join(copy, file));
      utimesSync(path.join(copy, file), new Date(2001, 1, 1), new Date(2002, 2, 2));
    }
    assert.ok(pack(copy, path.join(work, 'copy.zip')).equals(readFileSync(built)));
  });

  test('SOURCE_DATE_EPOCH sets the time', () => {
    pack(siteDir, path.join(work, 'dated.zip'), { SOURCE_DATE_EPOCH: '1700000000' });
    for (const entry of readZip(path.join(work, 'dated.zip'))) {
      assert.deepEqual(entry.time, [2023, 11, 14, 22, 13, 20], entry.name);
    }
  });
});
