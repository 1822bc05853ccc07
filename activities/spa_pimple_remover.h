// The pimple remover, tool 3: takes each of the seven pimples within 12 units of its tip, with a
// burst and a success sound for each (pimple_partical), and is done on the seventh.
#pragma once

#include <cstdint>

#include "activities/spa_face_tool.h"

namespace sp_spa {

class PimpleRemover : public FaceTool {
public:
    using FaceTool::FaceTool;

    void buildBurst(sp::Node* scene);

    void move(int tool, sp::Vec2 p) override;
    void lift(int tool) override;
    // The burst where the pimple was, with the success sound.
    void pimple_partical();

    int32_t removed() const { return pimpleCount; }
    const sp_app::EffectNode* burst() const { return pimpleBurst; }

private:
    sp_app::EffectNode* pimpleBurst = nullptr;
    // Pimples taken; one past the seven once the tool is done, so it cannot finish twice.
    int32_t pimpleCount = 0;
};

}  // namespace sp_spa
