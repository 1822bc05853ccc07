// Writes the page's data packages from the art generator's folder: exactly the files its manifest
// names, nothing else that lies there (build files, previews, the contact sheet).
//
//   node tools/web/make_packs.mjs RESOURCES_DIR PAGE_DIR
//
// PAGE_DIR/packs/NAME.data is the files of one package one after the other; PAGE_DIR/packs.json lists
// the packages in loading order with their URLs (carrying a content hash, so a cache can keep them as
// long as it likes), sizes and [name, start, end] of every file, which the page writes under
// /resources/. Exits non-zero, naming it, when a file of the manifest is missing.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

import {kPacks, packOf, readManifest} from "./packs.mjs";

const [resourcesDir, pageDir] = process.argv.slice(2);
if (!resourcesDir || !pageDir) {
  console.error("usage: node tools/web/make_packs.mjs RESOURCES_DIR PAGE_DIR");
  process.exit(2);
}
const files = readManifest(resourcesDir);
const missing = files.filter((f) => !fs.existsSync(path.join(resourcesDir, f)));
if (missing.length) {
  console.error(`make_packs: ${missing.length} file(s) of the manifest are not in ${resourcesDir}: ${missing.slice(0, 5).join(", ")}`);
  process.exit(1);
}

const outDir = path.join(pageDir, "packs");
fs.rmSync(outDir, {recursive: true, force: true});
fs.mkdirSync(outDir, {recursive: true});
const packs = [];
for (const {name} of kPacks) {
  const mine = files.filter((f) => packOf(f) === name).sort();
  const parts = [], table = [];
  let at = 0;
  for (const f of mine) {
    const bytes = fs.readFileSync(path.join(resourcesDir, f));
    parts.push(bytes);
    table.push([f, at, at + bytes.length]);
    at += bytes.length;
  }
  const data = Buffer.concat(parts);
  const hash = crypto.createHash("sha256").update(data).digest("hex").slice(0, 16);
  fs.writeFileSync(path.join(outDir, `${name}.data`), data);
  packs.push({name, url: `packs/${name}.data?v=${hash}`, bytes: data.length, files: table});
}
fs.writeFileSync(path.join(pageDir, "packs.json"), JSON.stringify({packs}) + "\n");
console.log("packs: " + packs.map((p) => `${p.name} ${(p.bytes / 1e6).toFixed(2)} MB (${p.files.length})`).join(", "));
