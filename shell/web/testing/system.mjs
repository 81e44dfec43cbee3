// The machine's pieces the web tests and benchmarks start and watch, each written once:
//   processes    the process table (/proc), process groups started and ended whole, and what
//                this process left running;
//   ports        a free port on loopback;
//   X server     a private Xvfb (scripts/lib/xvfb.sh, as the real-window scripts start it);
//   locales      a locale compiled into a private folder (scripts/lib/locale.sh).
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const scriptsLib = fileURLToPath(new URL('../../../scripts/lib/', import.meta.url));

const run = promisify(execFile);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---------------------------------------------------------------------------------------------
// Processes

// Every live process: pid, parent, process group and command line (zombies left out).
export function processes() {
  const table = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry))
      continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      // After the command's name, in parentheses: state, parent, process group, ...
      const [state, parent, group] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (state === 'Z')
        continue;
      const command = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8').replaceAll('\0', ' ').trim();
      table.push({ pid: Number(entry), parent: Number(parent), group: Number(group), command });
    } catch {
      // the process ended while we looked
    }
  }
  return table;
}

function killGroup(group, signal = 'SIGKILL') {
  try {
    process.kill(-group, signal);
  } catch {
    // already gone
  }
}

// Waits until no process of the group is left; KILLs what is left after 5 s.
async function groupGone(group) {
  for (let i = 0; processes().some((p) => p.group === group); ++i) {
    if (i === 100)
      killGroup(group);
    await sleep(50);
  }
}

// Starts a command as a process group of its own, so that whatever it starts ends with it:
// stop() sends the group SIGTERM and waits until every member has gone. Whatever ends this
// process (a test that throws past its hooks) KILLs the group.
export function startGroup(command, args, options = {}) {
  const child = spawn(command, args, { ...options, detached: true });
  const exited = new Promise((resolve) => {
    child.once('exit', resolve);
    child.once('error', resolve);  // it could not be started
  });
  const killOnExit = () => killGroup(child.pid);
  process.once('exit', killOnExit);
  let stopping = null;
  return {
    child,
    exited,
    stop() {
      stopping ??= (async () => {
        process.off('exit', killOnExit);
        if (child.pid === undefined)
          return;
        killGroup(child.pid, 'SIGTERM');
        await exited;
        await groupGone(child.pid);
      })();
      return stopping;
    },
  };
}

// The processes started under `pid` (browsers and their helpers), and the helpers that a
// browser of ours left to the system (Firefox's crash helper names its browser's pid), as
// "PID COMMAND" lines.
export function descendants(pid = process.pid, browsers = []) {
  const table = processes();
  const found = [];
  const queue = [pid];
  while (queue.length > 0) {
    const parent = queue.shift();
    for (const child of table.filter((p) => p.parent === parent)) {
      found.push(child);
      queue.push(child.pid);
    }
  }
  for (const helper of table.filter((p) => p.parent === 1))
    if (browsers.some((b) => helper.command.split(' ').includes(String(b))) && !found.includes(helper))
      found.push(helper);
  return found.map((p) => `${p.pid} ${p.command}`);
}

// What this process left running; waits a little for processes that are on their way out.
export async function leftRunning(browsers = []) {
  for (let i = 0; i < 50; ++i) {
    if (descendants(process.pid, browsers).length === 0)
      return [];
    await sleep(100);
  }
  return descendants(process.pid, browsers);
}

// ---------------------------------------------------------------------------------------------
// Ports

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// ---------------------------------------------------------------------------------------------
// The X server

// A private Xvfb on a display it picks itself: resolves to { display, stop() }. The bash that
// started it holds it until its standard input closes (stop(), or this process's end) and then
// stops it, as xvfb_start's scripts do when they exit.
export function startXvfb(screen = '1280x1024x24') {
  const holder = startGroup('bash', ['-c', '. "$0" && xvfb_start "$1" && echo "$DISPLAY" && read -r _',
    path.join(scriptsLib, 'xvfb.sh'), screen], { stdio: ['pipe', 'pipe', 'pipe'] });
  holder.child.stdin.on('error', () => {});  // the shell has gone already
  const stop = async () => {
    holder.child.stdin.end();
    await Promise.race([holder.exited, sleep(10000)]);
    await holder.stop();
  };
  let output = '';
  let errors = '';
  holder.child.stderr.on('data', (chunk) => { errors += chunk; });
  return new Promise((resolve, reject) => {
    const started = (chunk) => {
      output += chunk;
      if (output.endsWith('\n')) {
        holder.child.stdout.off('data', started);
        resolve({ display: output.trim(), stop });
      }
    };
    holder.child.stdout.on('data', started);
    holder.exited.then(async () => {
      if (output.endsWith('\n'))
        return;
      await holder.stop();
      reject(new Error(`no X server: ${errors.trim()}`));
    });
  });
}

// ---------------------------------------------------------------------------------------------
// Locales

// The locale of a browser language, compiled once into `dir` (for LOCPATH); resolves to the
// name for LANG. "C" is the POSIX locale.
const localeNames = { 'en-US': 'en_US', 'en-GB': 'en_GB', 'ru-RU': 'ru_RU', 'de-DE': 'de_DE', 'kk-KZ': 'kk_KZ' };

export async function compileLocale(dir, language) {
  if (language === 'C')
    return 'C.UTF-8';
  const name = localeNames[language];
  if (!name)
    throw new Error(`no locale for ${language}`);
  await run('bash', ['-c', '. "$0" && locale_make "$1" "$2"', path.join(scriptsLib, 'locale.sh'), name, dir]);
  return `${name}.UTF-8`;
}
