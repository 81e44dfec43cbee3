// Makes a program's page: the page template with the window written in (the elements and
// their style, from the program's window table through page_window) and the style sheet
// inlined, so that the window shows with the page's first frame. The inline style is
// allowed by its hash in the page's Content-Security-Policy; no inline script.
//
//   node make-page.mjs TEMPLATE PAGE_WINDOW.js STYLE.css OUTPUT.html
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [template, pageWindow, styleSheet, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node make-page.mjs TEMPLATE PAGE_WINDOW.js STYLE.css OUTPUT.html');
  process.exit(64);
}
const run = (what) => execFileSync(process.execPath, ['--no-experimental-fetch', pageWindow, what], { encoding: 'utf8' }).trim();
const style = readFileSync(styleSheet, 'utf8').trim() + '\n' + run('css') + '\n';
const hash = createHash('sha256').update(style, 'utf8').digest('base64');
const page = readFileSync(template, 'utf8')
  .replace('{{style-hash}}', `'sha256-${hash}'`)
  .replace('{{style}}', () => style)
  .replace('{{window}}', () => run('html'));
writeFileSync(output, page);
