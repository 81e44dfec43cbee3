// Makes a program's page: the page template with the parts its elements make written in (the
// desktop with the window and its style, the task bar, the modal boxes' templates and the
// icon's link, all written by the program's PROGRAM_page_parts, write_page_parts.cpp) and the
// style sheet inlined, so that the window shows with the page's first frame. The inline style
// is allowed by its hash in the page's Content-Security-Policy; no inline script.
//
//   node make-page.mjs TEMPLATE PAGE_PARTS.js STYLE.css NAME TITLE OUTPUT.html
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [template, pageParts, styleSheet, name, title, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node make-page.mjs TEMPLATE PAGE_PARTS.js STYLE.css NAME TITLE OUTPUT.html');
  process.exit(64);
}
const run = (part) => execFileSync(process.execPath, ['--no-experimental-fetch', pageParts, part, name, title], { encoding: 'utf8' }).trim();
const style = readFileSync(styleSheet, 'utf8').trim() + '\n' + run('css') + '\n';
const hash = createHash('sha256').update(style, 'utf8').digest('base64');
const parts = {
  'style-hash': `'sha256-${hash}'`,
  style,
  icon: run('icon'),
  body: run('body'),
};
const page = readFileSync(template, 'utf8').replace(/\{\{([a-z-]+)\}\}/g, (whole, name) => {
  if (!(name in parts)) throw new Error(`${template}: no part ${whole}`);
  return parts[name];
});
writeFileSync(output, page);
