// Test harness for the real game, headless.
#include "engine/storage/files.h"
#include "tests/game/game_harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bridge/comman_bridge.h"
#include "engine/core/log.h"

void GameTest::SetUp() {
    root_ = sp::makeTemporaryDirectory("sugarplum-game");
    ASSERT_FALSE(root_.empty());
    dataDir = root_ + "data/";
    resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
}

void GameTest::TearDown() {
    game_.reset();
    CommanBridge::setAdLayer({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void GameTest::boot(sp::CalendarDate date) {
    game_.reset();
    sp_main::SessionConfig c;
    c.dataDir = dataDir;
    c.resourcesDir = resourcesDir;
    c.seed = 7;
    c.date = date;
    c.offscreenGl = drawForReal;
    game_ = std::make_unique<sp_main::GameSession>(c);
    clockAtStart = game_->clock().seconds();
    game_->start();
}

void GameTest::relaunch(sp::CalendarDate date) { boot(date); }

void GameTest::tapOn(const sp::Node* node) {
    ASSERT_NE(node, nullptr);
    const sp::Rect box = node->getBoundingBox();
    const sp::Vec2 centre = node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    tap(centre);
}

void GameTest::record(const char* verb, sp::Vec2 p) {
    // Stamped in the middle of the frame before the one that takes the touch, as a script runs it.
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", game_->time() - sp_main::GameSession::kFrameSeconds / 2, verb,
                  p.x, p.y);
    script_.push_back(line);
}

void GameTest::recordedTap(sp::Vec2 p) {
    record("tap", p);
    tap(p);
}

void GameTest::press(sp::Vec2 p) {
    finger = p;
    record("down", p);
    game_->down(p);
    game_->frame();
}

void GameTest::moveTo(sp::Vec2 p) {
    finger = p;
    record("move", p);
    game_->move(p);
    game_->frame();
}

void GameTest::lift() {
    record("up", finger);
    game_->up(finger);
    game_->frame();
}

void GameTest::slide(sp::Vec2 to, float step) {
    const sp::Vec2 from = finger;
    const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

void GameTest::writeScript(const std::string& path, const std::string& header, double endTime) const {
    std::ofstream out(path);
    out << header;
    for (const std::string& line : script_) out << line << "\n";
    char end[64];
    std::snprintf(end, sizeof end, "%.4f quit\n", endTime);
    out << end;
}

double GameTest::waitForScreen(const std::string& name) {
    const double limit = game_->time() + 5.0;
    while (game_->runningScreen() != name && game_->time() < limit) game_->frame();
    EXPECT_EQ(game_->runningScreen(), name);
    return game_->time();
}

void GameTest::reachHome() {
    if (!game_) boot();
    at(3.2 + 3.7);
    ASSERT_EQ(game_->runningScreen(), "Main_Scrren");
}

void GameTest::reachLevelMap() {
    reachHome();
    tapOn(home()->playButton);
    after(1.0 + 0.5 + 1.6);
    ASSERT_EQ(game_->runningScreen(), "Level_Map");
}

void GameTest::reachLevel() {
    reachLevelMap();
    tapOn(levelMap()->cards[Which_Level]);
    after(0.5 + 0.6);
    ASSERT_EQ(game_->runningScreen(), levelScreen(Which_Level));
}

SettingPanel* GameTest::panel() {
    sp::Node* layer = game_->screenLayer();
    if (!layer) return nullptr;
    for (sp::Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<SettingPanel*>(child)) return p;
    return nullptr;
}

int GameTest::soundCount(const std::string& file, double from) const {
    int n = 0;
    for (const sp::AudioRecord& r : game_->audio().records())
        if (r.event.op == sp::AudioOp::PlayEffect && r.event.file == file && r.seconds - clockAtStart >= from - 1e-6) ++n;
    return n;
}
