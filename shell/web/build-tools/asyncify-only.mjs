// Writes the list of functions Asyncify instruments in a program whose click handler waits for
// the input dialog: those of the program, as this build made it, whose names match the
// patterns of the path a waiting handler is on. The optimiser inlines some of them into others,
// more or fewer at each level; listing the ones that are there makes the list hold at every
// level, with no entry that names nothing.
//
//   node asyncify-only.mjs WASM-OPT PROGRAM.wasm PATTERNS.json LIST.json
//
// PROGRAM.wasm: the program built alike but without Asyncify, its functions' names kept
// (--profiling-funcs). PATTERNS.json: { "path": [...], "withAsyncify": [...] }, names in which
// "*" stands for any text: those of the path, as the unoptimised program has them, and those of
// the functions emcc adds only with Asyncify (the table's dynCall_ forwarders, which stand
// between a call made through JavaScript and its target), listed as they are.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [wasmOpt, wasm, patternsFile, listFile] = process.argv.slice(2);
if (!listFile) {
  console.error('usage: node asyncify-only.mjs WASM-OPT PROGRAM.wasm PATTERNS.json LIST.json');
  process.exit(64);
}

const wildcard = (pattern) =>
  new RegExp(`^${pattern.split('*').map((part) => part.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&')).join('.*')}$`, 's');
const { path, withAsyncify } = JSON.parse(readFileSync(patternsFile, 'utf8'));
const patterns = path.map(wildcard);

// binaryen's own list of the module's functions, one "index:name" a line, the names' bytes
// other than letters, digits and a few signs written as "\XX".
const unescaped = (name) => Buffer.from(name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))), 'latin1')
  .toString('utf8');
const names = execFileSync(wasmOpt, ['-q', wasm, '--print-function-map'], { encoding: 'utf8', maxBuffer: 64 << 20 })
  .split('\n').filter((line) => line !== '').map((line) => unescaped(line.slice(line.indexOf(':') + 1)));
const listed = [...new Set(names.filter((name) => patterns.some((pattern) => pattern.test(name))))].sort();
if (listed.length === 0) {
  console.error(`asyncify-only: no function of ${wasm} matches ${patternsFile}`);
  process.exit(1);
}

// emcc reads "." as a blank, "#" as "&" and "?" as ",", and joins the list with ","; these
// characters are written as "*", which matches the function all the same.
const list = [...listed.map((name) => name.replace(/[.#?,]/g, '*')), ...withAsyncify];
writeFileSync(listFile, `${JSON.stringify(list, null, 1)}\n`);
