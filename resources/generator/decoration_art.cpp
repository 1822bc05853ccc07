// The room and tree decoration scenes' images, drawn from the geometry model.
#include "resources/generator/decoration_art.h"

#include "resources/generator/art.h"

namespace sp::art {

void drawDecorationArt(Catalog& out) {
    drawRoomArt(out);
    drawTreeArt(out);
}

}  // namespace sp::art
