// Time from navigation to the game's first drawn frame over an emulated line (Chromium's network
// emulation): a first visit with an empty cache, then a reload.
//
//   node tools/web/first_frame.mjs PAGE_DIR [MBIT...]       # default 0 (no emulated line) 10 25 50
//   import {measureFirstFrame} from "./first_frame.mjs";     // the check's 25 Mbit/s run
import {Browser} from "./browser.mjs";
import {pageServer} from "./page_server.mjs";

// A home line: 40 ms round trip, uploads at a fifth of the download rate.
export const kLatencyMs = 40;

// {first_ms, reload_ms, first_bytes} for one line speed (0: no emulated line), in a fresh browser
// context (an empty cache); first_bytes is what crossed the wire before the first frame.
export async function measureFirstFrame(browser, url, mbit, timeoutS = 60) {
  const page = await browser.newPage();
  let frame = null;
  page.onConsole((text) => {
    const m = /^sugarplum-first-frame (\d+)/.exec(text);
    if (m) frame(Number(m[1]));
  });
  let bytes = 0;
  page.on("Network.loadingFinished", (p) => { bytes += p.encodedDataLength; });
  await page.send("Network.enable");
  if (mbit > 0) {
    await page.send("Network.emulateNetworkConditions", {
      offline: false, latency: kLatencyMs, downloadThroughput: (mbit * 1e6) / 8, uploadThroughput: (mbit * 1e6) / 40,
    });
  }
  const visit = (go) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no first frame within ${timeoutS} s at ${mbit} Mbit/s`)), timeoutS * 1000);
    frame = (ms) => { clearTimeout(timer); resolve(ms); };
    bytes = 0;
    go();
  });
  const first = await visit(() => page.goto(url));
  const firstBytes = bytes;
  const reload = await visit(() => page.send("Page.reload"));
  await page.send("Page.navigate", {url: "about:blank"});
  return {first_ms: first, reload_ms: reload, first_bytes: firstBytes};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [pageDir, ...speeds] = process.argv.slice(2);
  const server = pageServer(pageDir);
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const url = `http://127.0.0.1:${server.address().port}/sugarplum.html`;
  const browser = await Browser.launch();
  try {
    console.log(`first frame after navigation (${kLatencyMs} ms round trip):`);
    for (const mbit of (speeds.length ? speeds : ["0", "10", "25", "50"]).map(Number)) {
      const r = await measureFirstFrame(browser, url, mbit);
      console.log(`  ${String(mbit).padStart(3)} Mbit/s: first visit ${(r.first_ms / 1000).toFixed(2)} s ` +
                  `(${(r.first_bytes / 1e6).toFixed(2)} MB before it), reload ${(r.reload_ms / 1000).toFixed(2)} s`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}
