// Compares the browser's traces with the desktop's and checks what the reload kept.
//
//   node tools/web/compare_traces.mjs DESKTOP.jsonl DESKTOP_DATA_DIR BROWSER.jsonl RELOAD.jsonl
//
// 1. The browser's trace of the script equals the desktop's headless one, the timing stats aside.
// 2. The first visit seeded the store as a first launch does; the visit after the reload did not.
// 3. When the first visit left level 2 unlocked, the reloaded page opens it from card 2, and when it
//    left it locked, card 2 stays shut (tests/web/after_reload.txt).
import fs from "node:fs";

const [desktopFile, desktopData, browserFile, reloadFile] = process.argv.slice(2);
// Paths name the writable directory, which differs: both become "DATA/".
const webData = "/sugarplum/";
const read = (file, dataDir) => fs.readFileSync(file, "utf8").split("\n").filter((l) => l.trim())
                                  .map((l) => JSON.parse(l.split(dataDir).join("DATA/")));
const withoutStats = (events) => events.filter((e) => e.ev !== "stats");
const desktop = withoutStats(read(desktopFile, desktopData.replace(/\/*$/, "/")));
const browser = withoutStats(read(browserFile, webData));
const reload = read(reloadFile, webData);
const failures = [];

const shown = (e) => (e ? JSON.stringify(e) : "(nothing)");
for (let i = 0; i < Math.max(desktop.length, browser.length); ++i) {
  const a = shown(desktop[i]), b = shown(browser[i]);
  if (a === b) continue;
  failures.push(`trace line ${i + 1} differs:\n    desktop: ${a}\n    browser: ${b}`);
  break;
}

const firstLaunch = (events) => events.some((e) => e.ev === "store" && e.key === "isGameLaunchFirstTime");
if (!firstLaunch(browser)) failures.push("the first visit did not seed the store as a first launch");
if (firstLaunch(reload)) failures.push("the visit after the reload seeded the store again: nothing was kept");

// The last word on level 2 counts: a whole playthrough unlocks it and the final view's Home locks it again.
const level2 = browser.filter((e) => e.ev === "store" && e.key === "Level_info_2");
const unlocked = level2.length > 0 && level2[level2.length - 1].value === true;
const scenes = reload.filter((e) => e.ev === "scene").map((e) => e.name);
const openedLevel = scenes.length > 0 && !["Main_Scrren", "Level_Map", "SplashScreen"].includes(scenes[scenes.length - 1]);
if (unlocked !== openedLevel)
  failures.push(`level 2 was ${unlocked ? "" : "not "}unlocked before the reload, but after it card 2 ` +
                `${openedLevel ? "opened" : "did not open"} (scenes: ${scenes.join(", ")})`);

console.log(`web check: ${browser.length} trace events compared with the desktop's; ` +
            `level 2 ${unlocked ? "unlocked and kept" : "locked, and still locked"} after the reload`);
for (const f of failures) console.error("web check: " + f);
process.exitCode = failures.length ? 1 : 0;
