// The driers: the hair dryer blows steam from above the drops, the second drier wipes them by hand.
#include "activities/spa_drier.h"

namespace sp_spa {

namespace {
constexpr int kHairDryer = 4;
}  // namespace

void Drier::pick(int tool) {
    if (tool == kHairDryer) {
        kit_.startLoop(kDryerSound);
        kit_.onCloseEyes();
    }
    face_.showDrops(true);
}

void Drier::move(int tool, sp::Vec2 p) {
    ToolNodes& nodes = tray_.tool(tool);
    sp::Sprite* drops = face_.waterDrops();
    if (tool == kHairDryer) {
        nodes.sprite->setPosition(p + kDryerSprite);
        nodes.sprite->setGlobalZOrder(kHeldOrder);
        nodes.icon->setVisible(false);
        kit_.steam()->setPosition(p + kDryerSteam);
        kit_.aimProbe(kBrushProbeScale, p + kDryerProbe);
    } else {
        nodes.sprite->setPosition(p);
        kit_.moveProbe(p);
    }
    if (!kit_.probeTouches(drops) || drops->getTag() == kTagDone) return;
    if (drops->getOpacity() > kDryOpacity) {
        fadeOneStep(drops);
        return;
    }
    kit_.stopAllSounds();
    kit_.onBlink();
    drops->setOpacity(0);
    drops->setTag(kTagDone);
    face_.showDrops(false);
    kit_.finish(tool, nodes, {kit_.probe(), kit_.steam()}, true);
}

// The hair dryer's probe never leaves its steam behind; the second drier is put away like a shower.
void Drier::lift(int tool) {
    if (tool == kHairDryer) {
        kit_.putAway(tray_.tool(tool), {kit_.steam()});
        kit_.stopAllSounds();
        kit_.onBlink();
    } else {
        kit_.liftWithSpray(tray_.tool(tool));
    }
    face_.showDrops(false);
}

}  // namespace sp_spa
