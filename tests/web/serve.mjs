// Serves the web build (build/web) over HTTP, gzip-compressed when the browser accepts it, as a
// phone would download it. `node serve.mjs [PORT] [HOST]`; imported by the browser tests.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

export const pageFolder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Starts the server; resolves to it once it listens (port 0: any free port).
export function serve(port = 0, host = '127.0.0.1') {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://page').pathname.replace(/^\/$/, '/index.html');
    const file = path.join(pageFolder, path.normalize(name));
    if (!file.startsWith(pageFolder) || !types[path.extname(file)]) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)], 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        bytes = zlib.gzipSync(bytes, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = bytes.length;
      response.writeHead(200, headers).end(bytes);
    });
  });
  return new Promise(resolve => server.listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[2] || 8080);
  const host = process.argv[3] || '0.0.0.0';
  serve(port, host).then(() => console.log(`serving ${pageFolder} on http://${host}:${port}/`));
}
