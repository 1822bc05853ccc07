// The cucumber slices and the clock, tool 8: two slices taken from their panel images and dropped
// on the eyes; once both rest there the clock runs for 5.5 s with every touch off, then the slices
// fly back and the tool is done. A slice dropped away from the eyes flies back at once.
//
//   cucumbers.takeFromPanel(p);           // a touch began on a panel slice: the slice is held
//   cucumbers.move(kSliceOne, p);         // snaps onto a free eye under the probe
//   cucumbers.visibleClock(true);         // the second slice snapped
//
// The slices are selectedTool 100 (`slice1Sprite`) and 201 (tool sprite 8); tool 8's own icon only
// marks the place.
#pragma once

#include <cstdint>

#include "activities/spa_tool_kit.h"
#include "activities/spa_tray.h"
#include "engine/core/sprite.h"

namespace sp_spa {

class CucumberClock : public ToolKind {
public:
    CucumberClock(ToolKit& kit, SpaTray& tray) : kit_(kit), tray_(tray) {}

    // The first slice and the two panel slices, on page 3 of the tray.
    void buildSlices();
    void buildClock(sp::Node* scene);
    // At entry: the eyes free, both slices marked as not of the page shown.
    void start();

    // --- touch handling ---
    // A touch that begins on a shown panel slice takes that slice.
    bool takeFromPanel(sp::Vec2 p);
    // A touch on a slice lying on an eye or flying back takes nothing (and nothing else).
    bool sliceUnder(sp::Vec2 p, bool stripStill) const;
    void move(int tool, sp::Vec2 p) override;
    // A slice let go away from the eyes flies back and its panel image returns 0.5 s later.
    void lift(int tool) override;
    void visibleClock(bool show);

    // --- page procedures ---
    void freeEyes();         // no slice placed, both eye targets free
    void rearmSlices();      // both slices tag 100, opacity 255
    void leavePage();        // panel slices hidden; flights and pending returns stopped
    void showPanels();
    sp::Sprite* slice(int tool) const { return tool == kSliceOne ? slice1Sprite : tray_.tool(kSlicesTool).sprite; }
    sp::Sprite* panelOf(int tool) const { return tool == kSliceOne ? slicePanel1 : slicePanel2; }

    // --- what a test reads ---
    int32_t placed() const { return sliceCount; }
    sp::Vec2 leftEye() const { return leftEyeTarget; }
    sp::Vec2 rightEye() const { return rightEyeTarget; }
    const sp::LayerColor* clock() const { return clockLayer; }
    const sp::Sprite* clockFacePart() const { return clockFace; }
    const sp::Sprite* smallClockHand() const { return smallHand; }
    const sp::Sprite* bigClockHand() const { return bigHand; }
    const sp::Sprite* secondClockHand() const { return secondHand; }
    const sp::Sprite* clockCentre() const { return clockCap; }

private:
    void slicePanelsBack();

    ToolKit& kit_;
    SpaTray& tray_;
    sp::Sprite* slice1Sprite = nullptr;
    sp::Sprite* slicePanel1 = nullptr;
    sp::Sprite* slicePanel2 = nullptr;
    sp::Vec2 leftEyeTarget, rightEyeTarget;
    int32_t sliceCount = 0;
    sp::LayerColor* clockLayer = nullptr;
    sp::Sprite* clockFace = nullptr;
    sp::Sprite* smallHand = nullptr;
    sp::Sprite* bigHand = nullptr;
    sp::Sprite* secondHand = nullptr;
    sp::Sprite* clockCap = nullptr;
};

}  // namespace sp_spa
