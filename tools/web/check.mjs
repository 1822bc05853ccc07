// The browser check: serves the page on 127.0.0.1, plays a replay script in headless Chromium through
// the page's input, reloads and plays a second script on what the first one saved, and writes what it
// saw into OUT_DIR: trace.jsonl and reload.jsonl (the console's trace lines), the script's shots, and
// timing.json (page load to first frame, frame times).
//
//   node tools/web/check.mjs PAGE_DIR SCRIPT RELOAD_SCRIPT OUT_DIR [seed date ads]
//
// Exits 0 when both replays ended with code 0 and every shot arrived; the comparison with the desktop's
// trace is tools/web.sh's. The server and the browser stop by themselves (TIMEOUT_S at the latest).
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import {pageServer} from "./page_server.mjs";

const [pageDir, scriptFile, reloadFile, outDir, seed = "1", date = "2025-12-24", ads = "none"] =
    process.argv.slice(2);
const TIMEOUT_S = Number(process.env.SP_WEB_TIMEOUT || 900);
fs.mkdirSync(outDir, {recursive: true});

// --- the server: the page's files, the two scripts, and uploads of the pictures the page made ---
const server = pageServer(pageDir, {"/replay.txt": path.resolve(scriptFile), "/reload.txt": path.resolve(reloadFile)},
                          outDir);

function chromiumArgs(url, profile) {
  const args = ["--headless", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=720,1300",
                "--autoplay-policy=no-user-gesture-required", "--enable-logging=stderr", "--v=0", url];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  return args;
}

// Console messages as Chromium logs them: [..:INFO:CONSOLE:12] "text", source: URL (12)
const consoleLine = /:CONSOLE[:(]\d+\)?\] "(.*)", source: /;

server.listen(0, "127.0.0.1", () => {
  const port = server.address().port;
  const base = `http://127.0.0.1:${port}/sugarplum.html`;
  const query = (script) => `?script=${script}&seed=${seed}&date=${date}&ads=${ads}`;
  const second = base + query("reload.txt");
  const first = base + query("replay.txt") + "&next=" + encodeURIComponent(second);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sugarplum-chromium-"));
  // A process group of its own: /usr/bin/chromium is a wrapper, and the browser's helpers go with it.
  const browser = spawn("chromium", chromiumArgs(first, profile), {stdio: ["ignore", "ignore", "pipe"], detached: true});

  const phases = [{trace: [], code: null}, {trace: [], code: null}];
  let phase = 0;
  const timing = {};
  let pending = "";
  let finished = false;
  const finish = (code) => {
    if (finished) return;
    finished = true;
    clearTimeout(timer);
    server.close();
    fs.writeFileSync(path.join(outDir, "trace.jsonl"), phases[0].trace.join("\n") + "\n");
    fs.writeFileSync(path.join(outDir, "reload.jsonl"), phases[1].trace.join("\n") + "\n");
    fs.writeFileSync(path.join(outDir, "timing.json"), JSON.stringify(timing, null, 2) + "\n");
    process.exitCode = code;
    // The profile goes once the browser has let go of it.
    browser.once("exit", () => fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200}));
    process.kill(-browser.pid, "SIGTERM");
  };
  const timer = setTimeout(() => {
    console.error(`web check: no end after ${TIMEOUT_S} s (phase ${phase + 1})`);
    finish(1);
  }, TIMEOUT_S * 1000);

  browser.stderr.on("data", (chunk) => {
    pending += chunk.toString();
    const lines = pending.split("\n");
    pending = lines.pop();
    for (const line of lines) {
      const m = consoleLine.exec(line);
      if (!m) {
        if (process.env.SP_WEB_DEBUG) console.log(`  chromium: ${line}`);
        continue;
      }
      const text = m[1];
      if (text.startsWith("{\"t\":")) { phases[phase].trace.push(text); continue; }
      const [word, ...rest] = text.split(" ");
      if (word === "sugarplum-first-frame") {
        timing[phase ? "reload_first_frame_ms" : "first_frame_ms"] = Number(rest[0]);
      } else if (word === "sugarplum-frames") {
        timing[phase ? "reload_frames" : "frames"] = JSON.parse(rest.join(" "));
      } else if (word === "sugarplum-replay-done") {
        phases[phase].code = Number(rest[0]);
        console.log(`web check: replay ${phase + 1} ended with ${rest[0]}`);
        if (phases[phase].code !== 0) return finish(1);
        phase += 1;
      } else if (word === "sugarplum-uploaded" && phase === 2) {
        return finish(0);
      } else {
        console.log(`  page: ${text}`);
      }
    }
  });
  browser.on("exit", (code) => {
    if (!finished) {
      console.error(`web check: chromium ended (${code}) before both replays were over`);
      finish(1);
    }
  });
});
