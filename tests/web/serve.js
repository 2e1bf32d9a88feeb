// Serves the page on 127.0.0.1 only, as a web server should (README, "In a
// browser"): .wasm as application/wasm (so that the browser compiles it while
// it downloads), a precompressed .br or .gz beside a file sent in its place
// with its Content-Encoding when the browser accepts it, and a validator
// (ETag) with "Cache-Control: no-cache", so that browsers revalidate their
// copies and the service worker fetches only what changed.
//   node tests/web/serve.js FOLDER PORT [PREFIX=FOLDER...]
// Each PREFIX=FOLDER serves another folder under /PREFIX/ (the browser test's
// test pages).
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8', '.pdf': 'application/pdf',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

function fileFor(roots, url) {
  let name = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  if (name.endsWith('/'))
    name += 'index.html';
  let root = roots[''];
  for (const [prefix, folder] of Object.entries(roots)) {
    if (prefix && name.startsWith(`/${prefix}/`)) {
      root = folder;
      name = name.slice(prefix.length + 1);
    }
  }
  const file = path.join(root, path.normalize(name));
  return file.startsWith(root + path.sep) ? file : null;
}

// Resolves to the server; server.stop() ends it and every open connection, as
// a network gone away.
function serve(folder, port, mounts = {}) {
  const roots = { '': path.resolve(folder) };
  for (const [prefix, dir] of Object.entries(mounts))
    roots[prefix] = path.resolve(dir);
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const file = fileFor(roots, request.url);
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(file ? 404 : 403).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    const [encoding, suffix] = encodings.find(([name, ext]) => accepted.includes(name) && fs.existsSync(file + ext))
      || [null, ''];
    const sent = file + suffix;
    const stat = fs.statSync(sent);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding',
    };
    if (encoding)
      headers['Content-Encoding'] = encoding;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD')
      response.end();
    else
      fs.createReadStream(sent).pipe(response);
  });
  server.on('connection', socket => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.stop = () => new Promise(resolve => {
    server.close(resolve);
    for (const socket of sockets)
      socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port, ...more] = process.argv.slice(2);
  const mounts = Object.fromEntries(more.map(m => m.split('=')));
  serve(folder, Number(port), mounts).then(() => console.log(`serving ${folder} on http://127.0.0.1:${port}/`));
}
