// The two showers, tools 2 and 6: each washes a fully painted mask off, one step of opacity per
// move over it, fading its dirt patch with it (dirt patch 1 for tool 2, patch 2 for tool 6); over a
// mask not fully painted they only spray. Done when the mask is down to 25.
#pragma once

#include "activities/spa_face_tool.h"

namespace sp_spa {

class Shower : public FaceTool {
public:
    using FaceTool::FaceTool;

    void pick(int tool) override;  // the shower's sound, looped while it is held
    void move(int tool, sp::Vec2 p) override;
    void lift(int tool) override;
};

}  // namespace sp_spa
