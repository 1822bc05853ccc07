// The makeup scene's images, drawn from the geometry model.
#include "resources/generator/art.h"

namespace sp::art {

void drawMakeupArt(Catalog&) {}

}  // namespace sp::art
