// The page's data packages: which of the game's files (the art generator's manifest.txt) go into
// which package. The boot package holds what the splash, the home screen, the level map, the
// settings panel, the rate popup and the sounds need, and is in before the game starts; each level's
// package follows in the background, in level order, while the player is on the menus. A level's
// activity opens once its package and those before it are in (main/web_level_gate.cpp).
//
//   import {readManifest, packOf, kPacks} from "./packs.mjs";
//   readManifest("build-web/native/resources")  -> ["Ad_Size.png", ...]
//   packOf("spa_bg.png")                         -> "spa"
import fs from "node:fs";
import path from "node:path";

// Level n's package is kPacks[n]; a file that matches no level's pattern goes into the boot package,
// so a name the table does not know costs only download time before the first frame.
export const kPacks = [
  {name: "boot"},
  {name: "spa", pattern: /^(spa_|Spa_|use_tool_|mask_|Dirt_|Water_Drops|brow_|right_hair_|Clock)/},
  {name: "makeup", pattern: /^(makeup_|makup_|MakeupView_|Makeup_|Botam_makup_|macup_|mack_|Make_Btn|eyes_popup)/},
  {name: "dressup", pattern: /^(Dressup_|dressup_|Dressp_)/},
  {name: "room", pattern: /^Room_/},
  {name: "tree", pattern: /^Tree_/},
];

export function packOf(file) {
  const level = kPacks.find((p) => p.pattern && p.pattern.test(file));
  return level ? level.name : kPacks[0].name;
}

// The file names of the manifest: tab-separated lines, name first; "#" starts a comment line.
export function readManifest(resourcesDir) {
  const text = fs.readFileSync(path.join(resourcesDir, "manifest.txt"), "utf8");
  return text.split("\n").filter((l) => l && !l.startsWith("#")).map((l) => l.split("\t")[0]);
}
