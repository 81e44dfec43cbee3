// A static file server for the site on the loopback address: what any static web host does,
// and nothing more (no listing, no server code). Used by scripts/serve-web and the tests.
//
//   node packaging/web/serve.mjs SITE_DIR [PORT]     prints the address, serves until Ctrl+C
//
// import { serve } from './serve.mjs'; const server = await serve(dir); ... server.close()
import { createReadStream, promises as fs } from 'node:fs';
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

// Serves `root` on 127.0.0.1 (`port` 0: any free port). `routes` maps extra URL paths to files
// outside the root (the tests' own pages). Resolves to the listening server; its `url` is the
// site's address.
export function serve(root, { port = 0, routes = {} } = {}) {
  const base = path.resolve(root);
  const server = http.createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://localhost');
      let relative = decodeURIComponent(url.pathname);
      let file = routes[relative];
      if (!file) {
        if (relative.endsWith('/')) relative += 'index.html';
        file = path.join(base, path.normalize(relative));
        // Nothing outside the site folder is served.
        if (file !== base && !file.startsWith(base + path.sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      }
      const stat = await fs.stat(file);
      if (!stat.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
      response.writeHead(200, {
        'Content-Type': mimeTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') return response.end();
      createReadStream(file).pipe(response);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' || error.code === 'ENOTDIR' ? 404 : 500,
                         { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(error.code === 'ENOENT' || error.code === 'ENOTDIR' ? 'Not found\n' : 'Server error\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolve(server);
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(64);
  }
  const server = await serve(root, { port: Number(port || 0) });
  console.log(`Serving ${path.resolve(root)} at ${server.url} (Ctrl+C stops)`);
  const stop = () => server.close(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}
