// The eyebrow plucker: a pluck per 0.4 s, a hair falling from the brow, the tweezers closing and
// opening again.
#include "activities/spa_plucker.h"

#include "engine/core/actions.h"

namespace sp_spa {

namespace {
// pluck gets no tool number and finds the tweezers by this one, so it must match the number move
// is called with.
constexpr int kPlucker = 7;
}  // namespace

// Needed before the first move: pluck reuses this single hair and closes the gate on scene_.
void Plucker::buildFallingHair(sp::Node* scene) {
    scene_ = scene;
    fallingHair = addSprite(scene, kFallingHairImage, offscreenPoint(), 0, kHeldOrder);
    fallingHair->setScale(kFallingHairScale);
}

void Plucker::move(int tool, sp::Vec2 p) {
    ToolNodes& nodes = tray_.tool(tool);
    nodes.sprite->setPosition(p + kPluckerSprite);
    nodes.icon->setVisible(false);
    nodes.sprite->setGlobalZOrder(kHeldOrder);
    kit_.aimProbe(kFineProbeScale, p + kPluckerProbe);
    for (sp::Sprite* brow : {face_.leftEyebrow(), face_.rightEyebrow()}) {
        // The left brow is tried first. Plucking it closes the gate, so a probe touching both
        // brows leaves the right one for a later move.
        if (pluckBusy.busy() || brow->getTag() == kTagDone || !kit_.probeTouches(brow)) continue;
        pluck(brow);
    }
    if (browCount != 2 * kBrowFinished) return;
    browCount = 2 * kBrowFinished + 1;
    // No feedback is asked for here, since pluck has already called onPraise for each brow.
    kit_.finish(tool, nodes, {kit_.probe()}, false);
}

void Plucker::pluck(sp::Sprite* brow) {
    const sp::Vec2 at = kit_.probe()->getPosition();
    // A fall still running would go on moving the hair and later hide it in the middle of the new
    // fall.
    fallingHair->stopAllActions();
    fallingHair->setPosition(at);
    fallingHair->runAction(sp::Sequence::create(
        {sp::Show::create(), sp::MoveTo::create(kHairFallSeconds, at - sp::Vec2(0, kHairFall)), sp::Hide::create()}));
    // A brow that starts at 255 is down to 5 after 25 plucks of 10, and the 26th takes this
    // branch, which leaves its opacity alone and only marks it done.
    if (brow->getOpacity() <= kPluckedOpacity) {
        brow->setTag(kTagDone);
        kit_.sparkle()->setPosition(brow->getPosition());
        browCount += kBrowFinished;
        kit_.onPraise();
    } else {
        brow->setOpacity(static_cast<uint8_t>(brow->getOpacity() - kPluckStep));
    }
    sp::Sprite* tweezers = tray_.tool(kPlucker).sprite;
    tweezers->setTexture(kPluckerClosedImage);
    pluckBusy.close(scene_, [this](float dt) { textur_chnge(dt); });
    // The picture reopens by an action on the sprite, apart from the gate's timer on scene_.
    tweezers->runAction(sp::Sequence::create(
        {sp::DelayTime::create(kPluckReopenDelay), sp::Animate::create({kPluckerOpenImage}, kPluckFrameSeconds)}));
}

void Plucker::lift(int tool) { kit_.liftWithSpray(tray_.tool(tool)); }

// Only lets the next pluck through; the tweezers' texture is not touched here.
void Plucker::textur_chnge(float) { pluckBusy.open(); }

}  // namespace sp_spa
