// The room and the tree scenes' image families (called by drawDecorationArt).
#pragma once

#include <cairo.h>

#include "resources/generator/catalog.h"

namespace sp::art {

void drawRoomArt(Catalog& out);
void drawTreeArt(Catalog& out);
// The room on the canvas with one item of each of its six families: what the level lets a child make.
void drawDecoratedRoom(cairo_t* cr);

}  // namespace sp::art
