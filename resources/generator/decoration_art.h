// The room and the tree scenes' image families (called by drawDecorationArt).
#pragma once

#include "resources/generator/catalog.h"

namespace sp::art {

void drawRoomArt(Catalog& out);
void drawTreeArt(Catalog& out);

}  // namespace sp::art
