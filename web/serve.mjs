// A static server for the built site, on this machine only: serve.mjs <site folder> [port].
// Prints the address; port 0 picks a free one. The tests start it too.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve} from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) file = '';
    let size = -1;
    try { size = statSync(file).isFile() ? statSync(file).size : -1; } catch { /* no such file */ }
    if (size < 0) {
      response.writeHead(404, {'content-type': 'text/plain'}).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'content-type': kTypes[extname(file)] ?? 'application/octet-stream',
      'content-length': size, 'cache-control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise(done => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] ?? 'site', Number(process.argv[3] ?? 8000));
  console.log(`serving ${process.argv[2] ?? 'site'} at http://127.0.0.1:${server.address().port}/ ` +
              '(Ctrl+C ends)');
}
