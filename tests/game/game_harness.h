// Boots the real GameApp headless for a test: a temporary writable directory, the virtual clock, a
// seeded random source and recording backends (sounds, host calls, URLs, message boxes).
//
//   class HomeTest : public GameTest {};
//   TEST_F(HomeTest, PlayOpensTheMap) {
//       boot();                              // first launch; the splash runs
//       at(3.2);  expectScreen("Main_Scrren");
//       at(6.0);  tapOn(home()->playButton);
//       after(1.6); expectScreen("Level_Map");
//   }
//   relaunch();                              // same writable directory: a second launch
//
// Images are the art generator's (the build's resources), known by their PNG headers: no GPU needed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/globals.h"
#include "engine/core/log.h"
#include "main/game_session.h"
#include "main/play_game.h"
#include "main/player.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "screens/setting_panel.h"
#include "screens/splash_screen.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a game on the writable directory of this test (kept across relaunches).
    void boot(sp::CalendarDate date = {125, 11, 23});
    void relaunch(sp::CalendarDate date = {125, 11, 23});
    sp_main::GameSession& game() { return *game_; }

    // Time since start-up.
    void at(double t) { game_->advanceTo(t); }
    void after(double seconds) { game_->advance(seconds); }
    void tap(sp::Vec2 p) { game_->tap(p); }
    // Taps the centre of a node, wherever it is in the scene (recorded like press, moveTo and lift).
    void tapOn(const sp::Node* node);
    // The scene point of the centre of a node's box.
    static sp::Vec2 centreOf(const sp::Node* node) { return sp_main::Player::centreOf(node); }
    void back() { game_->back(); }
    // One finger through the real input path, each touch followed by one frame and recorded as a
    // line of a replay script (a tap is down and up one frame apart).
    void recordedTap(sp::Vec2 p);
    void press(sp::Vec2 p);
    void moveTo(sp::Vec2 p);
    void lift();
    // Moves the finger from where it is to `to` in steps of at most `step` units.
    void slide(sp::Vec2 to, float step = 8);
    // The touches recorded since the last clear, as a replay script: `header` (comment lines, each
    // ending in a newline) first and "quit" at `endTime`.
    void writeScript(const std::string& path, const std::string& header, double endTime) const;
    void clearScript() {
        if (player_) player_->clearScript();
    }
    // The hands that play and record; a new one at every boot.
    sp_main::Player& player() { return *player_; }
    // Where the finger last touched.
    sp::Vec2 finger() const { return player_->finger; }

    // Runs frames until the screen starts (at most 5 s); returns the time it did.
    double waitForScreen(const std::string& name);
    void expectScreen(const std::string& name) { EXPECT_EQ(game_->runningScreen(), name); }

    // Skips the splash and the home screen's intro: at home with taps accepted.
    void reachHome();
    // From home through Play to the level map, with its touch block over.
    void reachLevelMap();
    // From the level map into the scene of the level on the map's card.
    void reachLevel();
    // The screen a level opens.
    static std::string levelScreen(int level) { return sp_main::levelScreen(level); }

    // Plays a replay script on the running game through the runner of `sugarplum --script`, up to its
    // quit: how many commands ran and whether the screen `watched` was running at one of them.
    struct ScriptPlay {
        size_t commands = 0;
        bool sawWatched = false;
    };
    ScriptPlay playScript(const std::string& path, const std::string& watched);

    Main_Scrren* home() { return game_->screen<Main_Scrren>(); }
    Level_Map* levelMap() { return game_->screen<Level_Map>(); }
    SettingPanel* panel();

    // How many times an effect was played since `from` seconds of clock time.
    int soundCount(const std::string& file, double from = 0) const;
    // The last volume set on a channel.
    float musicVolume() { return game_->audio().musicVolume(); }
    float effectsVolume() { return game_->audio().effectsVolume(); }

    std::string dataDir;
    std::string resourcesDir;  // a test may point it elsewhere before boot()
    // Applied to the wired services at every boot, before the start-up (stand-ins for the ad layer).
    std::function<void(sp_app::GameServices&)> rewire;
    bool drawForReal = false;  // frames drawn by the GLES2 renderer on an offscreen surface
    std::string scratchDir() const { return root_ + "/"; }
    double clockAtStart = 0;

private:
    std::unique_ptr<sp_main::Player> player_;
    std::string root_;
    std::unique_ptr<sp_main::GameSession> game_;
};
