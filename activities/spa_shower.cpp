// The showers: spray over the face, and the mask and its dirt washed off a step per move.
#include "activities/spa_shower.h"

namespace sp_spa {

void Shower::pick(int) { kit_.startLoop(kShowerSound); }

void Shower::move(int tool, sp::Vec2 p) {
    ToolNodes& nodes = tray_.tool(tool);
    sp::Sprite* mask = face_.mask();
    nodes.icon->setVisible(false);
    nodes.sprite->setGlobalZOrder(kBrushHeldOrder);
    nodes.sprite->setPosition(p + kShowerSprite);
    kit_.spray()->setPosition(p + kShowerSpray);
    kit_.aimProbe(kShowerProbeScale, p + kShowerProbe);
    if (!kit_.probeTouches(mask) || mask->getTag() != kTagDone) return;
    if (mask->getOpacity() > kWashedOpacity) {
        fadeOneStep(mask);
        fadeOneStep(face_.dirt(tool == 2 ? 1 : 2));
        return;
    }
    kit_.onBlink();
    mask->setOpacity(0);
    mask->setTag(kTagReset);
    kit_.finish(tool, nodes, {kit_.probe(), kit_.spray()}, true);
}

void Shower::lift(int tool) { kit_.liftWithSpray(tray_.tool(tool)); }

}  // namespace sp_spa
