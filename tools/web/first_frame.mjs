// Time from navigation to the game's first drawn frame over an emulated line (Chromium's network
// emulation): a first visit with an empty cache, then a reload.
//
//   node tools/web/first_frame.mjs PAGE_DIR [MBIT...]       # default 10 25 50; prints a table
//   import {measureFirstFrame} from "./first_frame.mjs";     // the check's 25 Mbit/s run
import {Browser} from "./browser.mjs";
import {pageServer} from "./page_server.mjs";

// A home line: 40 ms round trip, uploads at a fifth of the download rate.
export const kLatencyMs = 40;

// {first_ms, reload_ms} for one line speed, in a fresh browser context (an empty cache).
export async function measureFirstFrame(browser, url, mbit, timeoutS = 60) {
  const page = await browser.newPage();
  let frame = null;
  page.onConsole((text) => {
    const m = /^sugarplum-first-frame (\d+)/.exec(text);
    if (m) frame(Number(m[1]));
  });
  await page.send("Network.enable");
  await page.send("Network.emulateNetworkConditions", {
    offline: false, latency: kLatencyMs, downloadThroughput: (mbit * 1e6) / 8, uploadThroughput: (mbit * 1e6) / 40,
  });
  const visit = (go) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no first frame within ${timeoutS} s at ${mbit} Mbit/s`)), timeoutS * 1000);
    frame = (ms) => { clearTimeout(timer); resolve(ms); };
    go();
  });
  const first = await visit(() => page.goto(url));
  const reload = await visit(() => page.send("Page.reload"));
  await page.send("Target.closeTarget", {targetId: (await page.send("Target.getTargetInfo")).targetInfo.targetId})
    .catch(() => {});
  return {first_ms: first, reload_ms: reload};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [pageDir, ...speeds] = process.argv.slice(2);
  const server = pageServer(pageDir);
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const url = `http://127.0.0.1:${server.address().port}/sugarplum.html`;
  const browser = await Browser.launch();
  try {
    console.log(`first frame after navigation (${kLatencyMs} ms round trip):`);
    for (const mbit of (speeds.length ? speeds : ["10", "25", "50"]).map(Number)) {
      const r = await measureFirstFrame(browser, url, mbit);
      console.log(`  ${String(mbit).padStart(3)} Mbit/s: first visit ${(r.first_ms / 1000).toFixed(2)} s, reload ${(r.reload_ms / 1000).toFixed(2)} s`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}
