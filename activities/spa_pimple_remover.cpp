// The pimple remover: a pimple under the tip (12 units each way, edges included) is taken.
#include "activities/spa_pimple_remover.h"

#include <cmath>

#include "app/success_effect.h"

namespace sp_spa {

// The burst is created stopped, and this one node is reused for each pimple, so it must exist
// before the first move.
void PimpleRemover::buildBurst(sp::Node* scene) {
    pimpleBurst = addEffect(scene, kPimpleEffect, kPimpleBurstAt, kEffectZ, kEffectZ, false);
}

void PimpleRemover::move(int tool, sp::Vec2 p) {
    ToolNodes& nodes = tray_.tool(tool);
    nodes.sprite->setPosition(p);
    nodes.sprite->setGlobalZOrder(kBrushHeldOrder);
    nodes.icon->setVisible(false);
    kit_.aimProbe(kFineProbeScale, p + kPimpleProbe);
    const sp::Vec2 at = kit_.probe()->getPosition();
    for (sp::Sprite* pimple : face_.pimples()) {
        const sp::Vec2 q = pimple->getPosition();
        // The reach is a square, not a circle: a pimple 12 off on both axes is taken although it
        // is about 17 away, while one 13 off on a single axis is skipped.
        if (pimple->getTag() == kTagDone || std::fabs(at.x - q.x) > kPimpleReach || std::fabs(at.y - q.y) > kPimpleReach)
            continue;
        pimple->setTag(kTagDone);
        pimple->setOpacity(0);
        // Must come before pimple_partical, which reads the place of the effect back from the
        // burst.
        pimpleBurst->setPosition(q);
        pimple_partical();
        ++pimpleCount;
    }
    // Checked after the loop because one move can take several pimples, each with its own burst.
    if (pimpleCount != kPimpleCount) return;
    pimpleCount = kPimpleCount + 1;
    kit_.finish(tool, nodes, {kit_.probe()}, true);
}

void PimpleRemover::lift(int tool) { kit_.liftFromFace(tray_.tool(tool)); }

void PimpleRemover::pimple_partical() { sp_app::playSuccess(pimpleBurst, pimpleBurst->getPosition()); }

}  // namespace sp_spa
