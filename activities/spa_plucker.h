// The eyebrow plucker, tool 7: each pluck takes 10 of an eyebrow's opacity and drops a hair; an
// eyebrow at 5 or less is finished by the next pluck, with the finishing feedback. Plucks are at
// least 0.4 s apart (the gate `pluckBusy`, reopened by textur_chnge), so one move plucks at most
// one eyebrow. Done when both eyebrows are finished.
#pragma once

#include <cstdint>

#include "activities/spa_face_tool.h"

namespace sp_spa {

class Plucker : public FaceTool {
public:
    using FaceTool::FaceTool;

    void buildFallingHair(sp::Node* scene);

    void move(int tool, sp::Vec2 p) override;
    void lift(int tool) override;
    void textur_chnge(float dt);

    // 5 per finished eyebrow; one past both once the tool is done, so it cannot finish twice.
    int32_t progress() const { return browCount; }
    const sp::Sprite* hair() const { return fallingHair; }

private:
    void pluck(sp::Sprite* brow);

    sp::Node* scene_ = nullptr;
    sp::Sprite* fallingHair = nullptr;
    int32_t browCount = 0;
    SpaGate pluckBusy{"resetsoundTag", kPluckGap};
};

}  // namespace sp_spa
