// The one place the engine's drawing code takes its GL declarations from: OpenGL ES 2.0 only, so
// that calls Android's and the web's GLES2 lack cannot slip in (Mesa hands out ES 3.x contexts).
//
//   #include "engine/render/gl.h"
//   glBindTexture(GL_TEXTURE_2D, tex);
//
// Engine-internal: game code never includes this.
#pragma once

#include <GLES2/gl2.h>
