// The two drying tools, tools 4 (the hair dryer, with its steam) and 9 (the second drier): each
// dries the water drops one step of opacity per move over them, and is done when they are down to
// 25. The second drier keeps the probe at whatever scale the last tool left it.
#pragma once

#include "activities/spa_face_tool.h"

namespace sp_spa {

class Drier : public FaceTool {
public:
    using FaceTool::FaceTool;

    // The drops come over the face while a drier is held; the dryer's sound loops.
    void pick(int tool) override;
    void move(int tool, sp::Vec2 p) override;
    void lift(int tool) override;
};

}  // namespace sp_spa
