// The spa test driver.
#include "tests/activities/spa_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace sp_spa;

void SpaTest::enterSpa() {
    script_.clear();
    boot();
    reachHome();
    tapOn(home()->playButton);
    after(1.0 + 0.5 + 1.6);
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    tapOn(levelMap()->cards[Which_Level]);
    after(0.5 + 0.6);
    ASSERT_NE(spa(), nullptr);
}

void SpaTest::tapOn(const sp::Node* node) {
    ASSERT_NE(node, nullptr);
    const sp::Rect box = node->getBoundingBox();
    const sp::Vec2 centre = node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    record("tap", centre);
    tap(centre);
}

void SpaTest::record(const char* verb, sp::Vec2 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", game().time() - sp_main::GameSession::kFrameSeconds / 2, verb,
                  p.x, p.y);
    script_.push_back(line);
}

void SpaTest::writeScriptIfAsked(double endTime) {
    const char* path = std::getenv("SP_WRITE_SPA_SCRIPT");
    if (!path || !*path) return;
    std::ofstream out(path);
    out << "# The whole spa facial from boot: home, level map, all nine tools, Done, back on the map.\n"
        << "# Written by SpaCompletionTest.AllNineToolsUnlockLevelTwoAndDoneLeadsBackToTheMap with\n"
        << "# SP_WRITE_SPA_SCRIPT set; replayed by SpaReplayTest.\n";
    for (const std::string& line : script_) out << line << "\n";
    char end[64];
    std::snprintf(end, sizeof end, "%.4f quit\n", endTime);
    out << end;
}

sp::RecordingCanvas* SpaTest::canvas() { return dynamic_cast<sp::RecordingCanvas*>(spa()->faceTexture.get()); }

sp::Vec2 SpaTest::worldOf(const sp::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

void SpaTest::goToPage(int k) {
    while (spa()->pageNo != k) {
        const int before = spa()->pageNo;
        tapOn(k > before ? spa()->nextArrow : spa()->prevArrow);
        after(0.6);
        ASSERT_NE(spa()->pageNo, before) << "the arrow did not turn the page";
    }
}

void SpaTest::press(sp::Vec2 p) {
    finger = p;
    record("down", p);
    game().down(p);
    game().frame();
}

void SpaTest::moveTo(sp::Vec2 p) {
    finger = p;
    record("move", p);
    game().move(p);
    game().frame();
}

void SpaTest::lift() {
    record("up", finger);
    game().up(finger);
    game().frame();
}

void SpaTest::slide(sp::Vec2 to, float step) {
    const sp::Vec2 from = finger;
    const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

void SpaTest::pick(int tool) { press(worldOf(spa()->toolIcon[tool])); }

void SpaTest::brushFace(sp::Vec2 dot) {
    const float rows[] = {530, 605, 680, 750, 830};
    bool rightwards = true;
    for (float y : rows) {
        const float x0 = rightwards ? 140.0f : 490.0f, x1 = rightwards ? 490.0f : 140.0f;
        slide(sp::Vec2(x0, y) - dot, 12);
        slide(sp::Vec2(x1, y) - dot, 12);
        rightwards = !rightwards;
    }
}

void SpaTest::scrub(sp::Vec2 centre, sp::Vec2 work, int moves) {
    for (int i = 0; i < moves; ++i) moveTo(centre - work + sp::Vec2(i % 2 ? 20.0f : -20.0f, 0));
}

void SpaTest::paintMask(int brush) {
    pick(brush);
    brushFace(brush == 1 ? kBrush1Dot : kBrush5Dot);
    lift();
}

void SpaTest::washMask(int shower) {
    pick(shower);
    scrub(kMaskAt, kShowerProbe, 240);
    lift();
}

void SpaTest::removePimples() {
    pick(3);
    for (sp::Vec2 p : kPimples) moveTo(p - kPimpleProbe);
    lift();
}

void SpaTest::dry(int drier) {
    pick(drier);
    scrub(kWaterDropsAt, drier == 4 ? kDryerProbe : sp::Vec2(0, 0), 240);
    lift();
}

void SpaTest::pluckBrows() {
    pick(7);
    for (const sp::Sprite* brow : {spa()->leftEyebrow, spa()->rightEyebrow}) {
        for (int i = 0; i < 26; ++i) {
            moveTo(brow->getPosition() - kPluckerProbe + sp::Vec2(i % 2 ? 4.0f : -4.0f, 0));
            after(0.42);
        }
    }
    lift();
}

void SpaTest::dragSlice(int slice, sp::Vec2 eye) {
    press(worldOf(slice == 1 ? spa()->slicePanel1 : spa()->slicePanel2));
    slide(eye + sp::Vec2(5, 5));
}

void SpaTest::placeSlices() {
    dragSlice(1, kLeftEyeTarget);
    lift();
    dragSlice(2, kRightEyeTarget);
    lift();
}

void SpaTest::finishAllTools() {
    paintMask(1);
    washMask(2);
    goToPage(1);
    removePimples();
    dry(4);
    goToPage(2);
    paintMask(5);
    washMask(6);
    goToPage(3);
    pluckBrows();
    placeSlices();
    after(6.2);
    goToPage(4);
    dry(9);
}
