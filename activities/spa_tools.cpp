// What each spa tool does while the finger moves it over the face.
#include <cmath>

#include "activities/mask_stroke.h"
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "app/scene_conventions.h"
#include "engine/core/actions.h"

using namespace sp_spa;

namespace {
// Opacity one step lower, never wrapping below zero (a patch faded on an earlier page stays faded).
void fadeOneStep(sp::Node* node) {
    if (node->getOpacity() > 0) node->setOpacity(static_cast<uint8_t>(node->getOpacity() - 1));
}
}  // namespace

// --- mask brushes, tools 1 and 5 ---

void spa_View::moveBrush(int tool, sp::Vec2 p) {
    probe->setScale(kBrushProbeScale);
    toolSprite[tool]->setGlobalZOrder(kBrushHeldOrder);
    strokePoint = p;
    toolSprite[tool]->setPosition(tool == 1 ? p : p + kBrush5Sprite);
    if (probeTouches(maskSprite) && !rubBusy) {
        rubBusy = true;
        sp_app::playSound(kRubSound);
        scheduleOnce([this](float dt) { rub_Sound(dt); }, kRubSoundGap, "rub_Sound");
    }
    drawMaskStroke(*faceTexture, eraserDot.get(), eraseBlend, strokePrevPoint, strokePoint,
                   tool == 1 ? kBrush1Dot : kBrush5Dot, probe);
    strokePrevPoint = strokePoint;
    for (sp::Sprite* c : coveragePoint) {
        if (c->getTag() == kTagDone || !probeTouches(c)) continue;
        ++coverageCount;
        c->setOpacity(0);
        c->setTag(kTagDone);
    }
    if (coverageCount < kCoverageToFinish) return;
    coverageCount = 0;
    faceTexture->clear();
    maskSprite->setOpacity(255);
    maskSprite->setTag(kTagDone);
    toolDone[tool] = 1;
    sendOffscreen(probe);
    chack_View();
    showToolParticle();
    strokePoint = strokePrevPoint = {0, 0};
    sendHome(tool);
    selectedTool = kNoTool;
}

// --- showers, tools 2 and 6 ---

void spa_View::moveShower(int tool, sp::Vec2 p) {
    toolIcon[tool]->setVisible(false);
    probe->setScale(kShowerProbeScale);
    toolSprite[tool]->setGlobalZOrder(kBrushHeldOrder);
    toolSprite[tool]->setPosition(p + kShowerSprite);
    showerSpray->setPosition(p + kShowerSpray);
    probe->setPosition(p + kShowerProbe);
    if (!probeTouches(maskSprite) || maskSprite->getTag() != kTagDone) return;
    if (maskSprite->getOpacity() > kWashedOpacity) {
        fadeOneStep(maskSprite);
        fadeOneStep(dirt[tool == 2 ? 0 : 1]);
        return;
    }
    scheduleOnce([this](float dt) { Eye_Blink(dt); }, kEyeBlinkAfter, "Eye_Blink");
    maskSprite->setOpacity(0);
    sendOffscreen(probe);
    maskSprite->setTag(kTagReset);
    sendHome(tool);
    sendOffscreen(showerSpray);
    toolIcon[tool]->setVisible(true);
    toolDone[tool] = 1;
    chack_View();
    showToolParticle();
    selectedTool = kNoTool;
}

// --- pimple remover, tool 3 ---

void spa_View::movePimpleRemover(sp::Vec2 p) {
    toolSprite[3]->setPosition(p);
    toolSprite[3]->setGlobalZOrder(kBrushHeldOrder);
    toolIcon[3]->setVisible(false);
    probe->setScale(kFineProbeScale);
    probe->setPosition(p + kPimpleProbe);
    const sp::Vec2 at = probe->getPosition();
    for (sp::Sprite* pimple : pimples) {
        const sp::Vec2 q = pimple->getPosition();
        if (pimple->getTag() == kTagDone || std::fabs(at.x - q.x) > kPimpleReach || std::fabs(at.y - q.y) > kPimpleReach)
            continue;
        pimple->setTag(kTagDone);
        pimple->setOpacity(0);
        pimpleBurst->setPosition(q);
        pimple_partical();
        ++pimpleCount;
    }
    if (pimpleCount != kPimpleCount) return;
    toolDone[3] = 1;
    chack_View();
    sendOffscreen(probe);
    pimpleCount = kPimpleCount + 1;
    selectedTool = kNoTool;
    sendHome(3);
    toolIcon[3]->setVisible(true);
    showToolParticle();
}

// --- hair dryer and second drier, tools 4 and 9 ---

void spa_View::moveDrier(int tool, sp::Vec2 p) {
    if (tool == 4) {
        probe->setScale(kBrushProbeScale);
        toolSprite[4]->setPosition(p + kDryerSprite);
        toolSprite[4]->setGlobalZOrder(kHeldOrder);
        toolIcon[4]->setVisible(false);
        steam->setPosition(p + kDryerSteam);
        probe->setPosition(p + kDryerProbe);
    } else {
        toolSprite[9]->setPosition(p);
        probe->setPosition(p);
    }
    if (!probeTouches(waterDrops) || waterDrops->getTag() == kTagDone) return;
    if (waterDrops->getOpacity() > kDryOpacity) {
        fadeOneStep(waterDrops);
        return;
    }
    stopAllSounds();
    sendOffscreen(probe);
    scheduleOnce([this](float dt) { Eye_Blink(dt); }, kEyeBlinkAfter, "Eye_Blink");
    waterDrops->setOpacity(0);
    waterDrops->setTag(kTagDone);
    toolDone[tool] = 1;
    chack_View();
    toolIcon[tool]->setVisible(true);
    sendOffscreen(steam);
    sendHome(tool);
    showDrops(false);
    selectedTool = kNoTool;
    showToolParticle();
}

// --- eyebrow plucker, tool 7 ---

void spa_View::movePlucker(sp::Vec2 p) {
    toolSprite[7]->setPosition(p + kPluckerSprite);
    toolIcon[7]->setVisible(false);
    toolSprite[7]->setGlobalZOrder(kHeldOrder);
    probe->setScale(kFineProbeScale);
    probe->setPosition(p + kPluckerProbe);
    for (sp::Sprite* brow : {leftEyebrow, rightEyebrow}) {
        if (pluckBusy || brow->getTag() == kTagDone || !probeTouches(brow)) continue;
        fallingHair->stopAllActions();
        fallingHair->setPosition(probe->getPosition());
        fallingHair->runAction(sp::Sequence::create(
            {sp::Show::create(), sp::MoveTo::create(kHairFallSeconds, probe->getPosition() - sp::Vec2(0, kHairFall)),
             sp::Hide::create()}));
        if (brow->getOpacity() <= kPluckedOpacity) {
            brow->setTag(kTagDone);
            sparkle->setPosition(brow->getPosition());
            browCount += kBrowFinished;
            showToolParticle();
        } else {
            brow->setOpacity(static_cast<uint8_t>(brow->getOpacity() - kPluckStep));
        }
        toolSprite[7]->setTexture(kPluckerClosedImage);
        pluckBusy = true;
        scheduleOnce([this](float dt) { textur_chnge(dt); }, kPluckGap, "resetsoundTag");
        toolSprite[7]->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kPluckReopenDelay), sp::Animate::create({kPluckerOpenImage}, kPluckFrameSeconds)}));
    }
    if (browCount != 2 * kBrowFinished) return;
    sendOffscreen(probe);
    toolDone[7] = 1;
    chack_View();
    browCount = 2 * kBrowFinished + 1;
    sendHome(7);
    toolIcon[7]->setVisible(true);
    selectedTool = kNoTool;
}

// --- cucumber slices ---

void spa_View::moveSlice(int tool, sp::Vec2 p) {
    sp::Sprite* slice = tool == kSliceOne ? slice1Sprite : toolSprite[kSlicesTool];
    slice->setPosition(p);
    probe->setScale(kSliceProbeScale);
    slice->setGlobalZOrder(kHeldOrder);
    probe->setPosition(p);
    for (sp::Vec2* target : {&leftEyeTarget, &rightEyeTarget}) {
        const sp::Rect square(target->x, target->y, kEyeTargetSide, kEyeTargetSide);
        if (slice->getTag() == kTagDone || !probe->getBoundingBox().intersectsRect(square)) continue;
        selectedTool = kNoTool;
        slice->setPosition(*target);
        slice->setTag(kTagDone);
        slice->setOpacity(255);
        slice->setGlobalZOrder(kIconOrder);
        sparkle->setPosition(slice->getPosition());
        showToolParticle();
        ++sliceCount;
        *target = offscreenPoint();
        if (sliceCount == 2) {
            visibleClock(true);
            sendOffscreen(probe);
            sliceCount = 0;
        }
    }
}
