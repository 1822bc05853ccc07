// A replay script played in the browser, one frame per animation frame: the touches and the back key
// go through the page's own input (DOM events on the canvas, SDL, Platform::pollEvents), everything
// else as in a headless run, so the trace is the one the desktop writes for the same script.
//
//   sp_main::WebReplay replay(game, script, until);
//   emscripten_set_main_loop_arg([](void* r) { if (!static_cast<WebReplay*>(r)->tick()) ...; }, &replay, 0, 0);
#pragma once

#include <vector>

#include "engine/platform/web_page_input.h"
#include "main/game_session.h"
#include "main/headless_run.h"
#include "main/script.h"

namespace sp_main {

class WebReplay {
public:
    // `game` is started and draws on the page's canvas (SessionConfig::makeSurface).
    WebReplay(GameSession& game, const Script& script, double until);
    // Runs up to one frame; false once the script and the time after it are over (shots written).
    bool tick();
    int exitCode() const { return runner_.failedShots() > 0 ? 1 : 0; }

private:
    // The script cut where a headless run steps frames: a tap is down, frame, up, frame.
    struct Step {
        enum class Kind { WaitUntil, Frame, Press, Drag, Release, BackKey, Command };
        Kind kind = Kind::Frame;
        double t = 0;
        sp::Vec2 point;
        ScriptCommand command;
        int finger = 0;  // Press, Drag, Release: 0 is the page's mouse
    };
    void input(const Step& step);

    GameSession& game_;
    ScriptRunner runner_;
    sp::WebPageInput page_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    double until_;
};

}  // namespace sp_main
