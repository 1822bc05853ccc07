// The room and tree decoration scenes' images, drawn from the geometry model.
#include "resources/generator/art.h"

namespace sp::art {

void drawDecorationArt(Catalog&) {}

}  // namespace sp::art
