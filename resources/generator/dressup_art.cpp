// The dress-up scene's images, drawn from the geometry model.
#include "resources/generator/art.h"

namespace sp::art {

void drawDressupArt(Catalog&) {}

}  // namespace sp::art
