// The cucumber clock: shown while both slices rest on the eyes, then the slices fly back.
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "engine/core/actions.h"

using namespace sp_spa;

namespace {
// One full clockwise turn as two half turns; turning "to" 360 and back to 180 would take the short
// way back on the second round.
sp::ActionInterval* turns(int count, float secondsPerTurn) {
    return sp::Repeat::create(sp::Sequence::create({sp::RotateBy::create(secondsPerTurn / 2, 180),
                                                    sp::RotateBy::create(secondsPerTurn / 2, 180)}),
                              static_cast<unsigned>(count));
}
}  // namespace

void spa_View::visibleClock(bool show) {
    if (show) {
        setToucheOff(kClockLock);
        clockLayer->setTag(kTagClockShown);
        clockLayer->setPosition(kCentre);
        clockLayer->setScale(0, 0);
        clockLayer->runAction(sp::ScaleTo::create(kClockGrowSeconds, 1, 1));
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
    setToucheOff(kClockEndLock);
    clockLayer->stopAllActions();
    clockLayer->setTag(kTagClockHidden);
    clockLayer->setScale(0, 0);
    clockLayer->setPosition(kHidden);
    for (sp::Sprite* slice : {slice1Sprite, toolSprite[kSlicesTool]}) {
        slice->stopAllActions();
        slice->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kSliceReturnDelay), sp::MoveTo::create(kSliceFlySeconds, kSliceReturn),
             sp::CallFunc::create([this, slice] { sendOffscreen(slice); }),
             sp::CallFunc::create([this] { slicePanelsBack(); })}));
    }
    toolSprite[kSlicesTool]->setTag(kTagReset);
    blinkSoon();
    sparkle->setPosition(kCentre);
    completeTool(kSlicesTool, true);
}

void spa_View::slicePanelsBack() {
    // The panel slices belong to page 3; shown on another page they would catch that page's taps.
    if (pageNo == kTools[kSlicesTool].page) {
        slicePanel1->setVisible(true);
        slicePanel2->setVisible(true);
    }
    slice1Sprite->setTag(kTagReset);
    rightEyeTarget = kRightEyeTarget;
    leftEyeTarget = kLeftEyeTarget;
}

void spa_View::Eye_Blink(float) {
    // The eyes are painted open on the face image: nothing to animate yet.
}

void spa_View::Eye_Close_Function() {
    // As Eye_Blink: the hook where closed eyes would be shown while a tool works near them.
}
