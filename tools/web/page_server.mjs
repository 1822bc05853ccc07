// The page's HTTP server on 127.0.0.1: the files of PAGE_DIR, extra files under fixed names, and
// (when given an upload folder) POST /upload/NAME writing NAME there.
//
//   const server = pageServer("build-web/page", {"/replay.txt": "tests/scripts/spa_facial.txt"}, "out/");
//   server.listen(0, "127.0.0.1", () => console.log(server.address().port));
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".data": "application/octet-stream", ".txt": "text/plain", ".png": "image/png"};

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
    const file = extraFiles[url.pathname] ||
                 path.join(root, path.normalize(url.pathname === "/" ? "/sugarplum.html" : url.pathname));
    if (!extraFiles[url.pathname] && !file.startsWith(root + path.sep)) {
      res.statusCode = 403;
      return res.end();
    }
    fs.readFile(file, (err, bytes) => {
      if (err) {
        res.statusCode = 404;
        return res.end();
      }
      res.setHeader("Content-Type", types[path.extname(file)] || "application/octet-stream");
      res.setHeader("Cache-Control", "no-store");
      res.end(bytes);
    });
  });
}
