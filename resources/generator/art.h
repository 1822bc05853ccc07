// Entry points of the art generator: each draws or writes one family of game files into the
// catalog's folder.
//
//   Catalog out(dir);
//   drawMenuArt(out);       // splash, home, level map, settings, rate popup, banner, Done
//   drawSpaArt(out);        // spa scene, tools, face layers, clock
//   drawMakeupArt(out);     // makeup scene
//   drawDressupArt(out);    // dress-up scene
//   drawDecorationArt(out); // room and tree scenes
//   drawGateArt(out);       // the parental gate
//   writeParticles(out);    // particle plists and their textures
//   writeLevelInfo(out);    // "LevelInfo.plist"
//   makeSounds(out, jobs);  // effects, praise, music (external tools, in parallel)
//   drawContactSheet(out, "contact-sheet.png");
#pragma once

#include <string>

#include "resources/generator/catalog.h"
#include "resources/generator/draw.h"

namespace sp::art {

void drawMenuArt(Catalog& out);
void drawSpaArt(Catalog& out);
// Makeup scene: face layers, close-ups, bar, popup, trays and their icons.
void drawMakeupArt(Catalog& out);
// Dress-up scene: the girl with the makeup at her scale, the six outfit families, panel and buttons.
void drawDressupArt(Catalog& out);
// Room and tree decoration scenes: backgrounds, decoration families, ornaments, panels and buttons.
void drawDecorationArt(Catalog& out);
// The parental gate: panel, question digits and signs, answer button.
void drawGateArt(Catalog& out);
// The desktop host: the exit dialog and the window icon.
void drawDesktopArt(Catalog& out);
void writeParticles(Catalog& out);
void writeLevelInfo(Catalog& out);
// Returns false when a sound could not be made (each failure is logged).
bool makeSounds(Catalog& out, int parallelJobs);
void drawContactSheet(const Catalog& out, const std::string& name);
// "preview-*.png": scenes composed at their positions, for review.
void drawScenePreviews(const Catalog& out);

}  // namespace sp::art
