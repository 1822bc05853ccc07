// The cucumber slices on the eyes and the clock that runs while they rest there.
#include "activities/spa_cucumber_clock.h"

#include "app/scene_conventions.h"
#include "engine/core/actions.h"

namespace sp_spa {

namespace {
// One full clockwise turn as two half turns; turning "to" 360 and back to 180 would take the short
// way back on the second round.
sp::ActionInterval* turns(int count, float secondsPerTurn) {
    // Each turn takes two half-length rotations, so count times secondsPerTurn is the whole run.
    // The second hand gets 20 turns of 4.0 / 20 = 0.2 s, each half 0.1 s, and so ends together
    // with the big hand's 2 turns of 2 s.
    return sp::Repeat::create(sp::Sequence::create({sp::RotateBy::create(secondsPerTurn / 2, 180),
                                                    sp::RotateBy::create(secondsPerTurn / 2, 180)}),
                              static_cast<unsigned>(count));
}
}  // namespace

// The second slice is not made here: it is the tray's own sprite for tool 8, reached through
// slice(kSliceTwo). Run this before start(), which dereferences both slices.
void CucumberClock::buildSlices() {
    sp::Node* page = tray_.page(kTools[kSlicesTool].page);
    slice1Sprite = addSprite(page, kSliceOneImage, offscreenPoint(), 0, kIconOrder);
    slice1Sprite->setOpacity(kOtherPage);
    slicePanel1 = addSprite(page, kSlicePanelImage, kSlicePanel1At, 0, kIconOrder);
    slicePanel2 = addSprite(page, kSlicePanelImage, kSlicePanel2At, 0, kIconOrder);
}

void CucumberClock::buildClock(sp::Node* scene) {
    clockLayer = sp::LayerColor::create({0, 0, 0, kClockDim});
    // The alpha dims the screen behind the clock, not the clock itself.
    clockLayer->setCascadeOpacityEnabled(false);
    // With the anchor in the middle, setPosition(kCentre) centres the layer and the scaling in
    // visibleClock() grows it from its middle.
    clockLayer->setIgnoreAnchorPointForPosition(false);
    clockLayer->setAnchorPoint({0.5f, 0.5f});
    clockLayer->setPosition(kHidden);
    clockLayer->setGlobalZOrder(kClockZ);
    clockLayer->setScale(0, 0);
    clockLayer->setTag(kTagClockHidden);
    scene->addChild(clockLayer, kClockZ);

    const sp::Size size = clockLayer->getContentSize();
    // The hands and the cap are children of the face, and the face of the layer, so moving or
    // scaling the layer carries the whole clock.
    clockFace = addSprite(clockLayer, kClockImage, {size.width / 2, size.height / 2}, kClockZ, kClockZ);
    smallHand = addSprite(clockFace, kClockSmallImage, kClockPivot, kClockZ, kClockZ);
    // The hand turns about its anchor, here the middle of its lower edge, which lies on the pivot.
    smallHand->setAnchorPoint({0.5f, 0});
    bigHand = addSprite(clockFace, kClockBigImage, kClockPivot, kClockZ, kClockZ);
    bigHand->setAnchorPoint({0.5f, 0});
    secondHand = addSprite(clockFace, kClockSecondImage, kClockPivot, kClockZ, kClockZ);
    // Anchored 0.3 of the way up, so a short tail sticks out behind the pivot as the hand turns.
    secondHand->setAnchorPoint({0.5f, 0.3f});
    clockCap = addSprite(clockFace, kClockRoundImage, kClockPivot, kClockZ, kClockZ);
}

void CucumberClock::start() {
    leftEyeTarget = kLeftEyeTarget;
    rightEyeTarget = kRightEyeTarget;
    slice1Sprite->setOpacity(kOtherPage);
    slice(kSliceTwo)->setOpacity(kOtherPage);
}

// --- touch handling ---

bool CucumberClock::takeFromPanel(sp::Vec2 p) {
    for (int tool : {kSliceOne, kSliceTwo}) {
        sp::Sprite* panelSlice = panelOf(tool);
        // A hidden panel image means its slice is already out, so it cannot be taken a second
        // time.
        if (!panelSlice->isVisible() || !sp_app::hits(panelSlice, p)) continue;
        // The slice leaves the panel empty and lies under the finger.
        sp_app::playSound(kColorTapSound);
        kit_.hold(tool);
        kit_.onCloseEyes();
        panelSlice->setVisible(false);
        slice(tool)->setPosition(p);
        return true;
    }
    return false;
}

bool CucumberClock::sliceUnder(sp::Vec2 p, bool stripStill) const {
    for (int tool : {kSliceOne, kSliceTwo})
        if (SpaTray::spriteTakable(slice(tool), p, stripStill)) return true;
    return false;
}

// Follows the finger and tests both eyes on each call. The first slice to touch a free eye raises
// sliceCount to 1 and moves that target away; the second can then only snap to the other eye,
// makes the count 2 and starts the clock.
void CucumberClock::move(int tool, sp::Vec2 p) {
    sp::Sprite* held = slice(tool);
    held->setPosition(p);
    held->setGlobalZOrder(kHeldOrder);
    kit_.aimProbe(kSliceProbeScale, p);
    for (sp::Vec2* target : {&leftEyeTarget, &rightEyeTarget}) {
        const sp::Rect square(target->x, target->y, kEyeTargetSide, kEyeTargetSide);
        // The tag set by a snap also guards the rest of this loop: a slice that has just taken the
        // left eye is not tested against the right one, so one slice never counts twice.
        if (held->getTag() == kTagDone || !kit_.probeTouches(square)) continue;
        // The slice leaves the hand at the moment of the snap, without waiting for the finger to
        // lift.
        kit_.hold(kNoTool);
        held->setPosition(*target);
        held->setTag(kTagDone);
        held->setOpacity(255);
        held->setGlobalZOrder(kIconOrder);
        kit_.sparkle()->setPosition(held->getPosition());
        kit_.onPraise();
        ++sliceCount;
        *target = offscreenPoint();  // no other slice can snap there
        // The count is cleared as soon as the clock starts, so placed() reads 0 while both slices
        // still lie on the eyes.
        if (sliceCount == 2) {
            visibleClock(true);
            sendOffscreen(kit_.probe());
            sliceCount = 0;
        }
    }
}

void CucumberClock::lift(int tool) {
    sp::Sprite* held = slice(tool);
    sp::Sprite* panelSlice = panelOf(tool);
    // An earlier flight must not go on pulling the slice while the new one runs; the panel image's
    // pending return is restarted below for the same reason.
    held->stopAllActions();
    held->runAction(sp::Sequence::create(
        {sp::MoveTo::create(kSliceFlySeconds, kSliceReturn), sp::CallFunc::create([held] { sendOffscreen(held); })}));
    held->setTag(kTagReset);
    panelSlice->stopAllActions();
    panelSlice->runAction(sp::Sequence::create({sp::DelayTime::create(kSlicePanelBack), sp::Show::create()}));
    // With one slice already resting on an eye the count is 1, and the eyes are left closed.
    if (sliceCount == 0) kit_.onBlink();
    // The lock lasts 0.5 s, as long as the flight and the wait before the panel image returns.
    kit_.touchesOffFor(kSliceDropLock);
    kit_.hold(kNoTool);
}

// --- the clock ---

void CucumberClock::visibleClock(bool show) {
    // Showing leads to hiding by itself: 0.5 s delay, 4 s run and 1 s hold make 5.5 s, then the
    // small hand's sequence calls this method with false. The 7.5 s lock outlasts that.
    if (show) {
        kit_.touchesOffFor(kClockLock);
        clockLayer->setTag(kTagClockShown);
        clockLayer->setPosition(kCentre);
        clockLayer->setScale(0, 0);
        clockLayer->runAction(sp::ScaleTo::create(kClockGrowSeconds, 1, 1));
        // This sequence is what closes the clock, so stopping the small hand's actions would leave
        // it open. The rotation is relative and not reset: a second run starts at 30 degrees and
        // ends at 60.
        smallHand->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kClockStartDelay), sp::RotateBy::create(kClockRunSeconds, kSmallHandDegrees),
             sp::DelayTime::create(kClockHoldSeconds), sp::CallFunc::create([this] { visibleClock(false); })}));
        bigHand->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kClockStartDelay), turns(kBigHandTurns, kClockRunSeconds / kBigHandTurns)}));
        secondHand->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kClockStartDelay), turns(kSecondHandTurns, kClockRunSeconds / kSecondHandTurns)}));
        return;
    }

    sliceCount = 0;
    kit_.touchesOffFor(kClockEndLock);
    clockLayer->stopAllActions();
    clockLayer->setTag(kTagClockHidden);
    clockLayer->setScale(0, 0);
    clockLayer->setPosition(kHidden);
    for (int tool : {kSliceOne, kSliceTwo}) {
        sp::Sprite* flying = slice(tool);
        flying->stopAllActions();
        // Each slice waits 0.5 s and flies 0.5 s. slicePanelsBack() runs once per slice, and the
        // second call merely sets the same values again.
        flying->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kSliceReturnDelay), sp::MoveTo::create(kSliceFlySeconds, kSliceReturn),
             sp::CallFunc::create([flying] { sendOffscreen(flying); }),
             sp::CallFunc::create([this] { slicePanelsBack(); })}));
    }
    slice(kSliceTwo)->setTag(kTagReset);
    kit_.onBlink();
    // Moved before onFinished, because the success effect plays wherever the sparkle stands.
    kit_.sparkle()->setPosition(kCentre);
    kit_.onFinished(kSlicesTool, true);
}

void CucumberClock::slicePanelsBack() {
    // The panel slices belong to page 3; shown on another page they would catch that page's taps.
    if (tray_.pageNo() == kTools[kSlicesTool].page) showPanels();
    slice1Sprite->setTag(kTagReset);
    // Each snap moved its target offscreen; without restoring both, no slice could snap again.
    rightEyeTarget = kRightEyeTarget;
    leftEyeTarget = kLeftEyeTarget;
}

// --- page procedures ---

void CucumberClock::freeEyes() {
    // Does by itself what slicePanelsBack() does for the targets, since leavePage() can stop a
    // flight before that step is reached.
    sliceCount = 0;
    leftEyeTarget = kLeftEyeTarget;
    rightEyeTarget = kRightEyeTarget;
}

void CucumberClock::rearmSlices() {
    for (int tool : {kSliceTwo, kSliceOne}) {
        // Clears kTagDone, which would make move() ignore the eyes.
        slice(tool)->setTag(kTagReset);
        slice(tool)->setOpacity(255);
    }
}

void CucumberClock::leavePage() {
    slicePanel1->setVisible(false);
    slicePanel2->setVisible(false);
    // A panel slice still waiting to reappear belongs to the page being left.
    slicePanel1->stopAllActions();
    slicePanel2->stopAllActions();
    // Stopping a flight also drops its closing steps, so the slice stays where it was, with its
    // tag and the eye targets unchanged.
    slice(kSliceTwo)->stopAllActions();
    slice1Sprite->stopAllActions();
}

void CucumberClock::showPanels() {
    slicePanel1->setVisible(true);
    slicePanel2->setVisible(true);
}

}  // namespace sp_spa
