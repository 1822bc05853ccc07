// The makeup scene's bar, category buttons, popup close button, item trays and tray icons.
//
//   drawMakeupBarAndTrays(out);   // "Panel.png", "Botam_makup_item_%d.png", "makup_panel_%d_%d.png", ...
#pragma once

#include "resources/generator/catalog.h"

namespace sp::art {

void drawMakeupBarAndTrays(Catalog& out);

}  // namespace sp::art
