// The spa's tools played through the touch path, with the reach of the generated art.
#include "main/play_spa.h"

#include "activities/spa_layout.h"

using namespace sp_spa;

namespace sp_main {

namespace {
// One stroke per row, so afterRow receives 0 to 4.
constexpr float kFaceRows[] = {530, 605, 680, 750, 830};
constexpr float kFaceLeft = 140, kFaceRight = 490, kStrokeStep = 12;
constexpr int kScrubMoves = 240;
constexpr int kPluckTries = 26;
constexpr double kPluckGap = 0.42;     // seconds between pulls, past the tweezers' busy time
constexpr double kPageSlide = 0.6;
constexpr double kClockWait = 6.2;     // the cucumber clock's run before the last page
}  // namespace

// The spa's points are its own; a scene shrunk for a banner draws them lower on the screen.
sp::Vec2 SpaPlay::onScreen(sp::Vec2 scenePoint) { return spa() ? spa()->convertToWorldSpace(scenePoint) : scenePoint; }

// Taps one arrow at a time, so going from page 3 to page 1 takes two taps on the previous arrow. A
// tap that leaves the page number as it was ends the attempt with false; without that check the
// loop would never finish.
bool SpaPlay::goToPage(int k) {
    while (spa() && spa()->pageNo != k) {
        const int before = spa()->pageNo;
        p_.tapOn(k > before ? spa()->nextArrow : spa()->prevArrow);
        p_.wait(kPageSlide);
        if (spa()->pageNo == before) return false;
    }
    return spa() != nullptr;
}

// Leaves the finger down on the tool; the caller moves it and must lift.
void SpaPlay::pick(int tool) { p_.press(Player::worldOf(spa()->toolIcon[tool])); }

// Sweeps the face in a zigzag: row 0 runs from x 140 to 490, row 1 back from 490 to 140.
// Subtracting dot puts the finger off the row, so that the point at that offset from it follows
// the row instead.
void SpaPlay::brushFace(sp::Vec2 dot, const std::function<void(int row)>& afterRow) {
    bool rightwards = true;
    int row = 0;
    for (float y : kFaceRows) {
        const float x0 = rightwards ? kFaceLeft : kFaceRight, x1 = rightwards ? kFaceRight : kFaceLeft;
        p_.slide(onScreen(sp::Vec2(x0, y) - dot), kStrokeStep);
        p_.slide(onScreen(sp::Vec2(x1, y) - dot), kStrokeStep);
        // Called with the finger still down, so a shot taken here shows the tool in use.
        if (afterRow) afterRow(row);
        rightwards = !rightwards;
        ++row;
    }
}

void SpaPlay::scrub(sp::Vec2 centre, sp::Vec2 work, int moves) {
    // Swings 20 units to either side of the spot, so each step after the first is a real 40 unit
    // movement.
    for (int i = 0; i < moves; ++i) p_.moveTo(onScreen(centre - work + sp::Vec2(i % 2 ? 20.0f : -20.0f, 0)));
}

void SpaPlay::paintMask(int brush, const std::function<void(int row)>& afterRow) {
    pick(brush);
    brushFace(brush == 1 ? kBrush1Dot : kBrush5Dot, afterRow);
    p_.lift();
}

void SpaPlay::washMask(int shower) {
    pick(shower);
    scrub(kMaskAt, kShowerProbe, kScrubMoves);
    p_.lift();
}

void SpaPlay::removePimples() {
    pick(3);
    // One press serves them all: the finger visits each point in turn and lifts only at the end.
    for (sp::Vec2 p : kPimples) p_.moveTo(onScreen(p - kPimpleProbe));
    p_.lift();
}

void SpaPlay::dry(int drier) {
    pick(drier);
    // Only tool 4 has an offset; with any other the finger itself goes to the drops.
    scrub(kWaterDropsAt, drier == 4 ? kDryerProbe : sp::Vec2(0, 0), kScrubMoves);
    p_.lift();
}

void SpaPlay::pluckBrows() {
    pick(7);
    for (const sp::Sprite* brow : {spa()->leftEyebrow, spa()->rightEyebrow}) {
        for (int i = 0; i < kPluckTries; ++i) {
            // The brow's position is read again for each pull, and the 4 unit swing makes the
            // finger move each time.
            p_.moveTo(onScreen(brow->getPosition() - kPluckerProbe + sp::Vec2(i % 2 ? 4.0f : -4.0f, 0)));
            p_.wait(kPluckGap);
        }
    }
    p_.lift();
}

// Ends with the finger still down on the eye; the caller lifts to drop the slice.
void SpaPlay::dragSlice(int slice, sp::Vec2 eye) {
    p_.press(Player::worldOf(slice == 1 ? spa()->slicePanel1 : spa()->slicePanel2));
    p_.slide(onScreen(eye + sp::Vec2(5, 5)));
}

void SpaPlay::placeSlices() {
    dragSlice(1, kLeftEyeTarget);
    p_.lift();
    dragSlice(2, kRightEyeTarget);
    p_.lift();
}

// Expects the page with tools 1 and 2 to be open, then works forward page by page. A page that
// can't be reached ends the run with false.
bool SpaPlay::finishAllTools() {
    paintMask(1, [this](int row) {
        if (row == 2) p_.shot("spa_brushing");
    });
    washMask(2);
    p_.shot("spa_washed");
    if (!goToPage(1)) return false;
    removePimples();
    dry(4);
    if (!goToPage(2)) return false;
    paintMask(5);
    washMask(6);
    if (!goToPage(3)) return false;
    pluckBrows();
    placeSlices();
    p_.shot("spa_cucumbers");
    p_.wait(kClockWait);
    if (!goToPage(4)) return false;
    dry(9);
    // Tools are numbered from 1, and a single one still at zero fails the run.
    for (int n = 1; n <= kToolCount; ++n)
        if (spa()->toolDone[n] == 0) return false;
    return true;
}

bool SpaPlay::leave() {
    // Without a visible Done button nothing is tapped.
    if (!spa() || !spa()->doneButton->isVisible()) return false;
    p_.tapOn(spa()->doneButton);
    return p_.waitFor("Level_Map");
}

}  // namespace sp_main
