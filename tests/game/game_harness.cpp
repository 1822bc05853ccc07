// Test harness for the real game, headless.
#include "engine/storage/files.h"
#include "tests/game/game_harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "main/headless_run.h"
#include "main/script.h"

void GameTest::SetUp() {
    root_ = sp::makeTemporaryDirectory("sugarplum-game");
    ASSERT_FALSE(root_.empty());
    dataDir = root_ + "data/";
    resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
}

// The player is built on the game, so it goes first. The `error_code` overload keeps a failed
// removal from throwing out of the tear-down.
void GameTest::TearDown() {
    player_.reset();
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// The old game is destroyed before the new one is built, so two sessions never share the data
// directory. The directory itself stays, which is what makes a second launch on the same data
// possible.
void GameTest::boot(sp::CalendarDate date) {
    game_.reset();
    sp_main::SessionConfig c;
    c.dataDir = dataDir;
    c.resourcesDir = resourcesDir;
    c.seed = 7;
    c.date = date;
    c.offscreenGl = drawForReal;
    player_.reset();
    game_ = std::make_unique<sp_main::GameSession>(c);
    player_ = std::make_unique<sp_main::Player>(*game_);
    game_->onWired() = rewire;
    clockAtStart = game_->clock().seconds();
    game_->start();
}

void GameTest::relaunch(sp::CalendarDate date) { boot(date); }

void GameTest::tapOn(const sp::Node* node) {
    ASSERT_NE(node, nullptr);
    recordedTap(centreOf(node));
}

void GameTest::press(sp::Vec2 p) { player_->press(p); }

void GameTest::moveTo(sp::Vec2 p) { player_->moveTo(p); }

void GameTest::lift() { player_->lift(); }

void GameTest::recordedTap(sp::Vec2 p) { player_->tap(p); }

void GameTest::slide(sp::Vec2 to, float step) { player_->slide(to, step); }

void GameTest::writeScript(const std::string& path, const std::string& header, double endTime) const {
    if (!player_->writeScript(path, header, endTime)) ADD_FAILURE() << "cannot write " << path;
}

double GameTest::waitForScreen(const std::string& name) {
    // Five seconds of game time, not real time. A screen that never comes records a failure but
    // does not stop the calling test.
    const double limit = game_->time() + 5.0;
    while (game_->runningScreen() != name && game_->time() < limit) game_->frame();
    EXPECT_EQ(game_->runningScreen(), name);
    return game_->time();
}

void GameTest::reachHome() {
    if (!game_) boot();
    // Home opens near 3.1 s and ignores taps for 3.6 s, until about 6.7 s; 6.9 s lies just past
    // that.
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
    // `Which_Level` must already hold the wanted level: it picks both the card and the expected
    // screen.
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
    // Records carry the clock's time, `from` counts from start-up: with the clock at 2 s on start,
    // an effect at 5 s matches `from` 3. The 1e-6 keeps rounding from dropping it.
    for (const sp::AudioRecord& r : game_->audio().records())
        if (r.event.op == sp::AudioOp::PlayEffect && r.event.file == file && r.seconds - clockAtStart >= from - 1e-6) ++n;
    return n;
}

GameTest::ScriptPlay GameTest::playScript(const std::string& path, const std::string& watched) {
    ScriptPlay play;
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << path << " is missing";
        return play;
    }
    std::stringstream text;
    text << in.rdbuf();
    const sp_main::Script script = sp_main::parseScript(text.str());
    if (!script.error.empty()) {
        ADD_FAILURE() << path << ": " << script.error;
        return play;
    }
    sp_main::ScriptRunner runner(*game_);
    for (const sp_main::ScriptCommand& c : script.commands) {
        game_->advanceTo(c.t);
        // Looked at before the command runs, so a screen that comes and goes between two commands
        // is missed.
        play.sawWatched = play.sawWatched || game_->runningScreen() == watched;
        runner.execute(c);
        ++play.commands;
        if (runner.quitRequested()) break;
    }
    return play;
}
