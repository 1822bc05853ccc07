// The page's HTTP server on 127.0.0.1: the files of PAGE_DIR, extra files under fixed names, and
// (when given an upload folder) POST /upload/NAME writing NAME there.
//
//   const server = pageServer("build-web/page", {"/replay.txt": "tests/scripts/spa_facial.txt"}, "out/");
//   server.listen(0, "127.0.0.1", () => console.log(server.address().port));
//
// What an ordinary web server should do for the page too (docs/web.md): FILE.br or FILE.gz in place
// of FILE for a browser that accepts it (tools/web/precompress.sh makes them); an ETag on every file,
// so a reload asks and gets "304 Not Modified" for what did not change; the data packages, whose
// URLs carry their content hash, kept for a year without asking.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
               ".json": "application/json", ".data": "application/octet-stream", ".txt": "text/plain",
               ".png": "image/png"};
const kForever = "public, max-age=31536000, immutable";

// The encoded copy of `file` the request accepts, if there is one: [path, encoding].
function encoded(req, file) {
  const accepted = String(req.headers["accept-encoding"] || "");
  for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
    if (new RegExp(`\\b${encoding}\\b`).test(accepted) && fs.existsSync(file + suffix)) return [file + suffix, encoding];
  }
  return [file, null];
}

function sendFile(req, res, file, cacheControl) {
  const [served, encoding] = encoded(req, file);
  fs.stat(served, (err, stat) => {
    if (err || !stat.isFile()) {
      res.statusCode = 404;
      return res.end();
    }
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;
    res.setHeader("Content-Type", types[path.extname(file)] || "application/octet-stream");
    res.setHeader("Cache-Control", cacheControl);
    res.setHeader("ETag", etag);
    res.setHeader("Vary", "Accept-Encoding");
    if (encoding) res.setHeader("Content-Encoding", encoding);
    if (req.headers["if-none-match"] === etag) {
      res.statusCode = 304;
      return res.end();
    }
    res.setHeader("Content-Length", stat.size);
    if (req.method === "HEAD") return res.end();
    fs.createReadStream(served).pipe(res);
  });
}

export function pageServer(pageDir, extraFiles = {}, uploadDir = null) {
  const root = path.resolve(pageDir);
  return http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    if (uploadDir && req.method === "POST" && url.pathname.startsWith("/upload/")) {
      const name = path.basename(decodeURIComponent(url.pathname.slice("/upload/".length)));
      const chunks = [];
      req.on("data", (c) => chunks.push(c));
      req.on("end", () => {
        fs.writeFileSync(path.join(uploadDir, name), Buffer.concat(chunks));
        res.end("ok");
      });
      return;
    }
    if (extraFiles[url.pathname]) return sendFile(req, res, extraFiles[url.pathname], "no-store");
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname === "/" ? "/sugarplum.html" : url.pathname)));
    if (!file.startsWith(root + path.sep)) {
      res.statusCode = 403;
      return res.end();
    }
    // A URL that names its content (packs/NAME.data?v=HASH) never changes; the rest is asked again.
    sendFile(req, res, file, url.searchParams.has("v") ? kForever : "no-cache");
  });
}
