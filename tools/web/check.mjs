// The browser check, in headless Chromium over the DevTools protocol (tools/web/browser.mjs):
//
// 1. replay: plays a replay script through the page's input, reloads and plays a second script on
//    what the first one saved; writes trace.jsonl and reload.jsonl (the console's trace lines), the
//    script's shots and the frame times;
// 2. phone: a 390 x 844 touch-only phone: sound must run and be heard after one tap; the picture
//    keeps its 640:1136 shape there and in a wide window (phone.png, wide.png); the files the page
//    unpacked are exactly the manifest's; Play opens the level map, where the banner and a test ad
//    must show (map.png);
// 3. gate: the spa's package dropped once, then held back on the wire while the player taps its card:
//    the loading screen shows (gate.png) until the package is in, then the spa opens (gate_open.png);
// 4. line: the first frame over an emulated 25 Mbit/s line, under 3 s, and after a reload, under 2 s.
//
//   node tools/web/check.mjs PAGE_DIR SCRIPT RELOAD_SCRIPT OUT_DIR RESOURCES_DIR [seed date ads]
//
// Everything it measured is in OUT_DIR/timing.json; SP_WEB_PARTS=phone,gate runs only the parts named. Exits 0 when every part passed; the comparison
// with the desktop's trace is tools/web.sh's. Everything stops by itself (TIMEOUT_S at the latest).
import fs from "node:fs";
import path from "node:path";

import {Browser} from "./browser.mjs";
import {measureFirstFrame} from "./first_frame.mjs";
import {readManifest} from "./packs.mjs";
import {pageServer} from "./page_server.mjs";

const [pageDir, scriptFile, reloadFile, outDir, resourcesDir, seed = "1", date = "2025-12-24", ads = "none"] =
    process.argv.slice(2);
const TIMEOUT_S = Number(process.env.SP_WEB_TIMEOUT || 900);
// SP_WEB_PARTS=phone,gate runs only those parts (while working on one of them).
const parts = (process.env.SP_WEB_PARTS || "replay,phone,gate,line").split(",");
const kDesign = {w: 640, h: 1136};
const kFirstFrameGoalMs = 3000, kReloadGoalMs = 2000, kLineMbit = 25;
// 25 Mbit/s moves about 8 MB in 3 s, less the page's own start and the line's round trips.
const kFirstFrameBytes = 6e6;
// The ad layer's banner and interstitial placements (bridge/ad_network.h, the host networks').
const kBanners = ["home", "banner"], kInterstitials = ["gameover", "video", "interstitial"];
// A page that needs longer than this to start with no line to wait for is on a busy machine.
const kBusyMs = 1500;
fs.mkdirSync(outDir, {recursive: true});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
const timing = {};

// The trace events a played page printed (?trace=1) among its console lines.
const traceEvents = (log) => log.filter((l) => l.startsWith("{\"t\":")).map((l) => JSON.parse(l));
const sceneStarted = (log, name) => traceEvents(log).some((e) => e.ev === "scene" && e.name === name);

// Waits out the splash and the home screen's opening, then taps Play as a child does: again if the
// map has not come, the machine may be slow. `at` turns design units into the page's CSS pixels.
async function playToMap(page, log, at) {
  await waitUntil(() => sceneStarted(log, "Main_Scrren"), 60, "the home screen");
  await sleep(4000);
  for (let tries = 0; tries < 3 && !sceneStarted(log, "Level_Map"); ++tries) {
    // Low on the button, where it is both with the banner's shrink of the scene and without it.
    await page.tap(...at(130, 720));
    await waitUntil(() => sceneStarted(log, "Level_Map"), 5, "the level map").catch(() => {});
  }
  if (!sceneStarted(log, "Level_Map")) throw new Error("Play did not open the level map");
}

async function waitUntil(test, seconds, what) {
  const end = Date.now() + seconds * 1000;
  while (!test()) {
    if (Date.now() > end) throw new Error(`no ${what} after ${seconds} s`);
    await sleep(100);
  }
}

// Design units (640 x 1136 from the bottom left) to CSS pixels of the canvas's box.
const designToPage = (box) => (x, y) => [box.x + (x / kDesign.w) * box.width, box.y + (1 - y / kDesign.h) * box.height];

// --- 1. the replay and the visit after the reload ---
async function replay(browser, base) {
  const page = await browser.newPage();
  await page.send("Emulation.setDeviceMetricsOverride", {width: 720, height: 1300, deviceScaleFactor: 1, mobile: false});
  const query = (s) => `?script=${s}&seed=${seed}&date=${date}&ads=${ads}`;
  const second = base + query("reload.txt");
  const phases = [{trace: [], code: null}, {trace: [], code: null}];
  let phase = 0;
  const done = new Promise((resolve, reject) => {
    page.onConsole((text) => {
      if (text.startsWith("{\"t\":")) return void phases[Math.min(phase, 1)].trace.push(text);
      const [word, ...rest] = text.split(" ");
      if (word === "sugarplum-first-frame") {
        timing[phase ? "reload_first_frame_ms" : "first_frame_ms"] = Number(rest[0]);
      } else if (word === "sugarplum-frames") {
        timing[phase ? "reload_frames" : "frames"] = JSON.parse(rest.join(" "));
      } else if (word === "sugarplum-replay-done") {
        phases[phase].code = Number(rest[0]);
        console.log(`web check: replay ${phase + 1} ended with ${rest[0]}`);
        if (phases[phase].code !== 0) reject(new Error(`replay ${phase + 1} ended with ${rest[0]}`));
        phase += 1;
      } else if (word === "sugarplum-uploaded" && phase === 2) {
        resolve();
      } else if (!word.startsWith("sugarplum-pack")) {
        console.log(`  page: ${text}`);
      }
    });
  });
  await page.goto(base + query("replay.txt") + "&next=" + encodeURIComponent(second));
  await done;
  fs.writeFileSync(path.join(outDir, "trace.jsonl"), phases[0].trace.join("\n") + "\n");
  fs.writeFileSync(path.join(outDir, "reload.jsonl"), phases[1].trace.join("\n") + "\n");
}

// --- 2. the phone: touch-only sound, the picture's shape, the unpacked files, ads on the map ---
async function phone(browser, base) {
  const page = await browser.newPage();
  const log = [];
  page.onConsole((text) => log.push(text));
  const metrics = (width, height, mobile) =>
    page.send("Emulation.setDeviceMetricsOverride", {width, height, deviceScaleFactor: mobile ? 3 : 1, mobile});
  await metrics(390, 844, true);
  await page.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
  await page.goto(base + "?probe=audio&trace=1");
  await page.waitFor("document.getElementById('loading').hidden", 60, "first frame on the phone");

  // Sound: the first tap (on the splash, which takes no input) must start it.
  await sleep(500);
  const before = await page.evaluate("sugarplumAudio()");
  const stage = await page.evaluate("JSON.parse(JSON.stringify(canvas.getBoundingClientRect()))");
  await page.tap(stage.x + stage.width / 2, stage.y + stage.height * 0.8);
  let heard;
  for (let i = 0; i < 40; ++i) {
    await sleep(100);
    heard = await page.evaluate("sugarplumAudio()");
    if (heard.loud > 0 && heard.states.every((s) => s === "running")) break;
  }
  timing.touch_audio = {before_tap: before, after_tap: heard};
  console.log(`web check: touch-only sound: ${before.states.join(",")} before the tap, ` +
              `${heard.states.join(",")} after it; ${heard.loud} of ${heard.callbacks} buffers not silent`);
  if (!heard.states.length || !heard.states.every((s) => s === "running") || heard.loud === 0)
    failures.push("after a tap on a touch-only phone the game's sound did not run");

  // The picture's shape: bars above and below on the phone, left and right in a wide window.
  const shape = async (name, width, height, mobile) => {
    await metrics(width, height, mobile);
    await sleep(300);
    const r = await page.evaluate("JSON.parse(JSON.stringify(canvas.getBoundingClientRect()))");
    const buffer = await page.evaluate("[canvas.width, canvas.height]");
    await page.screenshot(path.join(outDir, `${name}.png`));
    const ratio = r.width / r.height, want = kDesign.w / kDesign.h;
    const fills = Math.abs(r.width - width) < 1 || Math.abs(r.height - height) < 1;
    const centred = Math.abs(r.x + r.width / 2 - width / 2) < 1 && Math.abs(r.y + r.height / 2 - height / 2) < 1;
    timing[`${name}_canvas`] = {css: [r.width, r.height], buffer, window: [width, height]};
    console.log(`web check: ${name} ${width}x${height}: canvas ${r.width.toFixed(1)}x${r.height.toFixed(1)} ` +
                `(drawn at ${buffer.join("x")}), ratio ${ratio.toFixed(4)} (640:1136 is ${want.toFixed(4)})`);
    if (Math.abs(ratio / want - 1) > 0.005 || !fills || !centred)
      failures.push(`${name} ${width}x${height}: the canvas is ${r.width}x${r.height} at ${r.x},${r.y}, not 640:1136 centred`);
  };
  await shape("wide", 1280, 720, false);
  await shape("phone", 390, 844, true);

  // The files the page unpacked: exactly the manifest's.
  await page.waitFor("Module.spPacks.ready(5)", 60, "all the data packages");
  const unpacked = await page.evaluate("FS.readdir('/resources').filter((f) => f !== '.' && f !== '..')");
  const named = new Set(readManifest(resourcesDir));
  const extra = unpacked.filter((f) => !named.has(f));
  const absent = [...named].filter((f) => !unpacked.includes(f));
  console.log(`web check: ${unpacked.length} files unpacked, ${named.size} in the manifest`);
  if (extra.length) failures.push(`the data packages hold ${extra.length} file(s) the game never names: ${extra.slice(0, 5).join(", ")}`);
  if (absent.length) failures.push(`the data packages lack ${absent.length} file(s) of the manifest: ${absent.slice(0, 5).join(", ")}`);

  // Play, then the level map: its banner and its test ad (the trace's ad events, and map.png).
  await playToMap(page, log, designToPage(stage));
  const events = () => traceEvents(log);
  const onMap = (e) => e.ev === "scene" && e.name === "Level_Map";
  const testAd = () => {
    const all = events();
    const from = all.findIndex(onMap);
    return from >= 0 && all.slice(from).some((e) => e.ev === "ad" && e.op === "show" && kInterstitials.includes(e.placement));
  };
  await waitUntil(testAd, 10, "test ad").catch(() => {});
  await sleep(500);
  await page.screenshot(path.join(outDir, "map.png"));
  fs.writeFileSync(path.join(outDir, "phone.log"), log.join("\n") + "\n");
  const banners = new Map();
  for (const e of events()) if (e.ev === "ad" && kBanners.includes(e.placement)) banners.set(e.network, e.op);
  const bannerUp = [...banners.values()].includes("show");
  console.log(`web check: on the map: ${bannerUp ? "a banner" : "NO banner"}, ${testAd() ? "a test ad" : "NO test ad"} (map.png)`);
  if (!bannerUp) failures.push("no banner on the page");
  if (!testAd()) failures.push("no test ad on the level map");
}

// --- 3. a level tapped before its files are in ---
async function gate(browser, base) {
  const page = await browser.newPage();
  const log = [];
  page.onConsole((text) => log.push(text));
  await page.send("Emulation.setDeviceMetricsOverride", {width: 390, height: 844, deviceScaleFactor: 2, mobile: true});
  await page.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
  // The first request for the package is dropped, as a phone's connection can be; the page asks
  // again, and that one is held until the card has been tapped.
  let held = null, dropped = 0;
  page.on("Fetch.requestPaused", (p) => {
    if (dropped++ === 0) page.send("Fetch.failRequest", {requestId: p.requestId, errorReason: "ConnectionReset"});
    else held = p.requestId;
  });
  await page.send("Fetch.enable", {patterns: [{urlPattern: "*/packs/spa.data*"}]});
  // No ads: the map's test ad would lie over the card.
  await page.goto(base + "?ads=none&trace=1");
  await page.waitFor("document.getElementById('loading').hidden", 60, "first frame");
  const at = designToPage(await page.evaluate("JSON.parse(JSON.stringify(canvas.getBoundingClientRect()))"));
  await playToMap(page, log, at);
  // The map takes no touches for a moment after it opens.
  await sleep(2000);
  const waitingLine = () => log.some((l) => l.includes("level 1's files are not in yet"));
  for (let tries = 0; tries < 3 && !waitingLine(); ++tries) {
    await page.tap(...at(320, 568));  // card 1, the spa
    await waitUntil(waitingLine, 5, "waiting scene").catch(() => {});
  }
  await sleep(500);
  const waiting = waitingLine();
  const shown = !(await page.evaluate("document.getElementById('loading').hidden"));
  await page.screenshot(path.join(outDir, "gate.png"));
  if (!held || !waiting || !shown)
    failures.push(`a level tapped before its files were in: ${held ? "" : "the package was never asked for; "}` +
                  `${waiting ? "" : "the gate did not wait; "}${shown ? "" : "no loading screen"}`);
  if (held) await page.send("Fetch.continueRequest", {requestId: held});
  await page.waitFor("Module.spPacks.ready(1)", 30, "the spa's package");
  await waitUntil(() => sceneStarted(log, "spa_View"), 10, "spa").catch(() => {});
  await sleep(1000);
  const opened = log.some((l) => l.includes("level 1's files are in")) && sceneStarted(log, "spa_View");
  const hidden = await page.evaluate("document.getElementById('loading').hidden");
  await page.screenshot(path.join(outDir, "gate_open.png"));
  console.log(`web check: the spa tapped before its files were in: ${waiting && shown ? "loading screen" : "NO loading screen"}, ` +
              `then ${opened && hidden ? "the spa" : "NOT the spa"}`);
  if (!opened || !hidden) failures.push("the spa did not open once its files were in");
}

// --- 4. the first frame over a 25 Mbit/s line ---
// What crosses the wire before the first frame is judged always; the time, only where the machine is
// quiet enough that the page's own start (no emulated line) is quick: on a busy machine the CPU's
// share is not what the goal is about, and that is said plainly.
async function line(browser, base) {
  const quiet = await measureFirstFrame(browser, base, 0);
  const r = await measureFirstFrame(browser, base, kLineMbit);
  timing[`first_frame_${kLineMbit}mbit`] = r;
  timing.first_frame_no_line = quiet;
  console.log(`web check: first frame at ${kLineMbit} Mbit/s: ${(r.first_ms / 1000).toFixed(2)} s ` +
              `(goal ${kFirstFrameGoalMs / 1000} s) after ${(r.first_bytes / 1e6).toFixed(2)} MB, after a reload ` +
              `${(r.reload_ms / 1000).toFixed(2)} s (goal ${kReloadGoalMs / 1000} s); without the emulated line ` +
              `${(quiet.first_ms / 1000).toFixed(2)} s and ${(quiet.reload_ms / 1000).toFixed(2)} s`);
  if (r.first_bytes > kFirstFrameBytes)
    failures.push(`${r.first_bytes} bytes crossed the wire before the first frame (at most ${kFirstFrameBytes})`);
  if (quiet.first_ms > kBusyMs || quiet.reload_ms > kBusyMs) {
    console.log(`web check: the machine is busy (the page starts in ${quiet.first_ms} ms with no line to wait ` +
                `for): the times at ${kLineMbit} Mbit/s are printed, not judged`);
    return;
  }
  if (r.first_ms > kFirstFrameGoalMs) failures.push(`the first frame at ${kLineMbit} Mbit/s came after ${r.first_ms} ms`);
  if (r.reload_ms > kReloadGoalMs) failures.push(`the first frame after a reload came after ${r.reload_ms} ms`);
}

const server = pageServer(pageDir, {"/replay.txt": path.resolve(scriptFile), "/reload.txt": path.resolve(reloadFile)},
                          outDir);
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const base = `http://127.0.0.1:${server.address().port}/sugarplum.html`;
const browser = await Browser.launch();
const timer = setTimeout(() => {
  console.error(`web check: no end after ${TIMEOUT_S} s`);
  process.exit(1);
}, TIMEOUT_S * 1000);
try {
  for (const [name, part] of Object.entries({replay, phone, gate, line}))
    if (parts.includes(name)) await part(browser, base);
} catch (e) {
  failures.push(e.message);
} finally {
  clearTimeout(timer);
  fs.writeFileSync(path.join(outDir, "timing.json"), JSON.stringify(timing, null, 2) + "\n");
  await browser.close();
  server.close();
}
for (const f of failures) console.error("web check: " + f);
process.exitCode = failures.length ? 1 : 0;
