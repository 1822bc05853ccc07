// Each spa tool in one place: what picking it starts, what it does while the finger moves it over
// the face, and how it is put away when the finger lifts or its work is done.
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

// Tool n's rules at index n. The cucumber slices (8) have none: their panels hand out the slices,
// which are picked, moved and dropped by pickSlice, moveSlice and dropSlice. Picked from its icon, brush 5 starts
// nothing more; touched on its sprite it is taken as pickBrush says (onTouchesBegan).
const spa_View::ToolRules spa_View::kToolRules[kToolCount + 1] = {
    {},
    {&spa_View::pickBrush, &spa_View::moveBrush, &spa_View::liftFromFace},
    {&spa_View::pickShower, &spa_View::moveShower, &spa_View::liftWithSpray},
    {nullptr, &spa_View::movePimpleRemover, &spa_View::liftFromFace},
    {&spa_View::pickDrier, &spa_View::moveDrier, &spa_View::liftDrier},
    {nullptr, &spa_View::moveBrush, &spa_View::liftFromFace},
    {&spa_View::pickShower, &spa_View::moveShower, &spa_View::liftWithSpray},
    {nullptr, &spa_View::movePlucker, &spa_View::liftWithSpray},
    {},
    {&spa_View::pickDrier, &spa_View::moveDrier, &spa_View::liftDrier},
};

// --- what every tool shares ---

// The held tool goes home with its icon shown again; `away` (probe, sprays) leave the face, in this
// order (each draws its offscreen point from the seeded source).
void spa_View::putAway(int tool, std::initializer_list<sp::Node*> away) {
    for (sp::Node* node : away) sendOffscreen(node);
    sendHome(tool);
    toolIcon[tool]->setVisible(true);
    selectedTool = kNoTool;
}

// A tool's work is done: it counts towards the Done button, with the success feedback unless the
// tool gave its own on the way (the plucker, per eyebrow).
void spa_View::completeTool(int tool, bool feedback) {
    toolDone[tool] = 1;
    chack_View();
    if (feedback) showToolParticle();
}

void spa_View::finishTool(int tool, std::initializer_list<sp::Node*> away, bool feedback) {
    putAway(tool, away);
    completeTool(tool, feedback);
}

void spa_View::blinkSoon() { scheduleOnce([this](float dt) { Eye_Blink(dt); }, kEyeBlinkAfter, "Eye_Blink"); }

// Lifted from a tool that works on the skin (brushes, pimple remover): the eyes open again.
void spa_View::liftFromFace(int tool) {
    putAway(tool, {probe});
    blinkSoon();
    stopAllSounds();
}

// Lifted from a tool that may have left spray or steam behind (showers, plucker, second drier).
void spa_View::liftWithSpray(int tool) {
    putAway(tool, {probe, steam, showerSpray});
    stopAllSounds();
}

// --- mask brushes, tools 1 and 5 ---

void spa_View::pickBrush(int tool) {
    maskSprite->setTexture(tool == 1 ? kMask1Image : kMask2Image);
    Eye_Close_Function();
}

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
    strokePoint = strokePrevPoint = {0, 0};
    finishTool(tool, {probe}, true);
}

// --- showers, tools 2 and 6 ---

void spa_View::pickShower(int) { startLoop(kShowerSound); }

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
    blinkSoon();
    maskSprite->setOpacity(0);
    maskSprite->setTag(kTagReset);
    finishTool(tool, {probe, showerSpray}, true);
}

// --- pimple remover, tool 3 ---

void spa_View::movePimpleRemover(int, sp::Vec2 p) {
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
    pimpleCount = kPimpleCount + 1;
    finishTool(3, {probe}, true);
}

// --- hair dryer and second drier, tools 4 and 9 ---

void spa_View::pickDrier(int tool) {
    if (tool == 4) {
        startLoop(kDryerSound);
        Eye_Close_Function();
    }
    showDrops(true);
}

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
    blinkSoon();
    waterDrops->setOpacity(0);
    waterDrops->setTag(kTagDone);
    showDrops(false);
    finishTool(tool, {probe, steam}, true);
}

// The hair dryer's probe never leaves its steam behind; the second drier is put away like a shower.
void spa_View::liftDrier(int tool) {
    if (tool == 4) {
        putAway(tool, {steam});
        stopAllSounds();
        blinkSoon();
    } else {
        liftWithSpray(tool);
    }
    showDrops(false);
}

// --- eyebrow plucker, tool 7 ---

void spa_View::movePlucker(int, sp::Vec2 p) {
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
    browCount = 2 * kBrowFinished + 1;
    finishTool(7, {probe}, false);
}

// --- cucumber slices ---

sp::Sprite* spa_View::sliceOf(int tool) const { return tool == kSliceOne ? slice1Sprite : toolSprite[kSlicesTool]; }

sp::Sprite* spa_View::slicePanelOf(int tool) const { return tool == kSliceOne ? slicePanel1 : slicePanel2; }

// A slice taken from its panel leaves the panel empty and lies under the finger.
void spa_View::pickSlice(int tool, sp::Vec2 p) {
    sp_app::playSound(kColorTapSound);
    selectedTool = tool;
    Eye_Close_Function();
    slicePanelOf(tool)->setVisible(false);
    sliceOf(tool)->setPosition(p);
}

void spa_View::moveSlice(int tool, sp::Vec2 p) {
    sp::Sprite* slice = sliceOf(tool);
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

void spa_View::dropSlice(int tool) {
    sp::Sprite* slice = sliceOf(tool);
    sp::Sprite* panelSlice = slicePanelOf(tool);
    slice->stopAllActions();
    slice->runAction(sp::Sequence::create({sp::MoveTo::create(kSliceFlySeconds, kSliceReturn),
                                           sp::CallFunc::create([this, slice] { sendOffscreen(slice); })}));
    slice->setTag(kTagReset);
    panelSlice->stopAllActions();
    panelSlice->runAction(sp::Sequence::create({sp::DelayTime::create(kSlicePanelBack), sp::Show::create()}));
    if (sliceCount == 0) blinkSoon();
    setToucheOff(kSliceDropLock);
    selectedTool = kNoTool;
}
