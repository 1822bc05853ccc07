// The GL renderer's shader programs: tinted or not, each plain or cut out. Engine-internal; a GLES2
// context must be current.
//
//   sp::GlProgram p = sp::buildGlProgram(/*tinted=*/true, /*cutout=*/false);
//   glUseProgram(p.id);
//   glUniform4f(p.projection, 2 / designWidth, 2 / designHeight, -1, -1);
//
// Every pixel pays for what its program does, on llvmpipe most of all, so a run of quads takes the
// least program that draws it. An untinted program leaves out the vertex colour, for quads whose
// corners are all opaque white (most sprites): the image as it is. A cut-out program serves blends
// that ignore the source's colour (an eraser, see ignoresSourceColour): they still take the image's
// shape, keeping pixels where the image is opaque, dropping them where it is clear and scattering
// them over a soft rim. The plain programs leave that test out: its cost would fall on every pixel,
// and llvmpipe's fast paths take only shaders without a discard.
#pragma once

#include <cstdint>

#include "engine/core/render_types.h"

namespace sp {

struct GlProgram {
    // Attribute locations.
    static constexpr uint32_t kPosition = 0, kTexCoord = 1, kColor = 2;

    uint32_t id = 0;
    int projection = -1;  // the uniform vec4: scale and offset from design units to clip space
};

GlProgram buildGlProgram(bool tinted, bool cutout);

// Whether a blend pair leaves the source's colour and alpha out of the result (ZERO with a factor of
// the destination alone), so that only the shape of what is drawn can matter.
bool ignoresSourceColour(BlendFunc b);

}  // namespace sp
