// A player's hands on a headless game: taps, presses, slides and lifts at design points, each
// followed by one frame, all written down as replay-script lines, with optional screenshots.
//
//   sp_main::Player p(game);
//   p.tapOn(game.screen<Main_Scrren>()->playButton);
//   p.waitFor("Level_Map");  p.wait(1.6);
//   p.press(p.worldOf(icon));  p.slide({320, 600});  p.lift();
//   p.onShot = [&](const std::string& name) { ... };  p.shot("03_map");   // the demo's pictures
//   p.writeScript("run.txt", "# what it plays\n", p.game().time() + 2);  // the same run as a script
//
// The self-play of the demo, the whole-game test and its replay script all come from one player.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/game_session.h"

namespace sp_main {

class Player {
public:
    explicit Player(GameSession& game) : game_(game) {}
    GameSession& game() { return game_; }

    void tap(sp::Vec2 p);
    // Taps the centre of a node's box, wherever the node is in the scene; a missing node is logged.
    void tapOn(const sp::Node* node);
    void press(sp::Vec2 p);
    void moveTo(sp::Vec2 p);
    void lift();
    // Moves from the finger's point to `to` in steps of at most `step` units.
    void slide(sp::Vec2 to, float step = 8);
    void back();

    void wait(double seconds) { game_.advance(seconds); }
    // Runs frames until `screen` runs (at most `limit` seconds); false, logged, when it does not come.
    bool waitFor(const std::string& screen, double limit = 6.0);
    // Where a node is drawn, in scene coordinates.
    static sp::Vec2 worldOf(const sp::Node* node);
    static sp::Vec2 centreOf(const sp::Node* node);

    // A screenshot under `name` when someone listens (the demo), else nothing.
    std::function<void(const std::string& name)> onShot;
    void shot(const std::string& name) {
        if (onShot) onShot(name);
    }

    sp::Vec2 finger;

    // Every input so far as replay-script lines (times at the middle of the frame before the one
    // that takes it, so a replay feeds each to the same frame).
    const std::vector<std::string>& script() const { return script_; }
    void clearScript() { script_.clear(); }
    bool writeScript(const std::string& path, const std::string& header, double endTime) const;

private:
    void record(const char* verb, sp::Vec2 p);

    GameSession& game_;
    std::vector<std::string> script_;
};

}  // namespace sp_main
