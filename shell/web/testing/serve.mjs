// The loopback server of the web edition: a static file server for the site on 127.0.0.1, what
// any static web host does and nothing more (no listing, no server code). scripts/serve-web and
// every web test serve the site through it.
//
//   node shell/web/testing/serve.mjs SITE_DIR [PORT]     prints the address, serves until Ctrl+C
//
// import { serve } from './serve.mjs'; const server = await serve(dir); ... await server.close()
import { createReadStream, promises as fs, realpathSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `root` under `prefix` (a folder path: "/" or "/a/b/") on 127.0.0.1 at `port` (0: one
// the system picks). `routes` maps further URL paths to files outside the root (a test's own
// pages). Paths that leave the root, or are not plain files, get 404; only GET and HEAD are
// answered. Resolves to:
//   url(file)   the address of a file of the site      origin    http://127.0.0.1:PORT
//   requests    every path asked for, in order          listening false once closed
//   close()     stops listening and drops every connection it holds
export async function serve(root, { port = 0, prefix = '/', routes = {} } = {}) {
  const base = realpathSync(path.resolve(root));
  const requests = [];
  const server = http.createServer(async (request, response) => {
    const fail = (status, text) => {
      response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(`${text}\n`);
    };
    let url;
    try {
      url = new URL(request.url, 'http://127.0.0.1');
    } catch {
      return fail(400, 'Bad request');
    }
    requests.push(url.pathname);
    if (request.method !== 'GET' && request.method !== 'HEAD')
      return fail(405, 'Method not allowed');
    let file = routes[url.pathname];
    if (!file) {
      if (!url.pathname.startsWith(prefix))
        return fail(404, 'Not found');
      let relative;
      try {
        relative = decodeURIComponent(url.pathname.slice(prefix.length));
      } catch {
        return fail(400, 'Bad request');
      }
      if (relative === '' || relative.endsWith('/'))
        relative += 'index.html';
      file = path.resolve(base, '.' + path.posix.normalize('/' + relative));
      // Nothing outside the site folder is served.
      if (relative.includes('\0') || !file.startsWith(base + path.sep))
        return fail(404, 'Not found');
    }
    let stat;
    try {
      stat = await fs.stat(file);
    } catch {
      return fail(404, 'Not found');
    }
    if (!stat.isFile())
      return fail(404, 'Not found');
    response.writeHead(200, {
      'Content-Type': mimeTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD')
      return response.end();
    createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (file = '') => origin + prefix + file,
    requests,
    close: () => new Promise((resolve) => {
      if (!server.listening)
        return resolve();
      server.close(() => resolve());
      server.closeAllConnections();
    }),
    get listening() { return server.listening; },
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(64);
  }
  const server = await serve(root, { port: Number(port || 0) });
  console.log(`Serving ${path.resolve(root)} at ${server.url()} (Ctrl+C stops)`);
  const stop = () => server.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}
