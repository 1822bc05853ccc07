// Web replay: the steps of ScriptRunner::run, resumable between animation frames.
#include "main/web_replay.h"

#include "engine/core/director.h"

namespace sp_main {
namespace {
// Flattens a script into a list of steps in the constructor, then plays it from tick(), which runs
// at most one game frame per call and resumes at next_. Touch and back-key steps pass through
// input() to the page, while other commands go to runner_. Once the steps are used up, frames go
// on to until_, and then tick() returns false.
constexpr double kTimeSlack = 1e-6;  // as GameSession::advanceTo
}

WebReplay::WebReplay(GameSession& game, const Script& script, double until)
    : game_(game), runner_(game), until_(until) {
    runner_.hostCallsOnMainThread();
    using K = ScriptCommand::Kind;
    using S = Step::Kind;
    for (const ScriptCommand& c : script.commands) {
        // A command whose time has already come costs no frame, so commands with equal times run
        // within one tick unless a Frame step lies between them.
        steps_.push_back({S::WaitUntil, c.t, {}, {}});
        switch (c.kind) {
            case K::Tap:
                steps_.push_back({S::Press, 0, c.point, {}});
                steps_.push_back({S::Frame, 0, {}, {}});
                steps_.push_back({S::Release, 0, c.point, {}});
                steps_.push_back({S::Frame, 0, {}, {}});
                break;
            case K::Down: steps_.push_back({S::Press, 0, c.point, {}}); break;
            case K::Move: steps_.push_back({S::Drag, 0, c.point, {}}); break;
            case K::Up: steps_.push_back({S::Release, 0, c.point, {}}); break;
            case K::Back:
                steps_.push_back({S::BackKey, 0, {}, {}});
                steps_.push_back({S::Frame, 0, {}, {}});
                break;
            default: steps_.push_back({S::Command, 0, {}, c}); break;
        }
    }
}

bool WebReplay::tick() {
    using S = Step::Kind;
    while (next_ < steps_.size()) {
        const Step& s = steps_[next_];
        switch (s.kind) {
            case S::WaitUntil:
                // next_ stays put, so the wait is tested again on the next tick. The slack absorbs
                // rounding: a clock at 0.9999999 counts as having reached 1.
                if (game_.time() + kTimeSlack < s.t) {
                    game_.frame();
                    return true;
                }
                break;
            case S::Frame:
                game_.frame();
                // Advance before returning, or every later tick would repeat this frame.
                ++next_;
                return true;
            case S::Command:
                runner_.execute(s.command);
                // Quitting drops the remaining steps and pulls until_ back to the present, so no
                // trailing frames run either.
                if (runner_.quitRequested()) {
                    next_ = steps_.size();
                    until_ = game_.time();
                    continue;
                }
                break;
            default: input(s); break;
        }
        ++next_;
    }
    if (game_.time() + kTimeSlack < until_) {
        game_.frame();
        return true;
    }
    // Pictures are written as they are taken here: this returns at once.
    runner_.waitForShots();
    return false;
}

void WebReplay::input(const Step& s) {
    // The page's session draws on the SDL canvas that web_main.cpp made for it, and its events are
    // where the page's input arrives.
    sp::Platform& platform = static_cast<sp::Platform&>(*game_.platform());
    sp::Director& director = game_.engine().director();
    // Design units to the window's, the inverse of Director::pixelToDesign.
    const sp::Size win = platform.windowSize(), design = director.getWinSize();
    // The y axis flips: with a 960x640 design in a 480x320 window, (240, 160) becomes (120, 240).
    const sp::Vec2 w{s.point.x * win.width / design.width, win.height - s.point.y * win.height / design.height};
    switch (s.kind) {
        case Step::Kind::Press: page_.press(w); break;
        case Step::Kind::Drag: page_.drag(w); break;
        case Step::Kind::Release: page_.release(w); break;
        default: page_.backKey(); break;
    }
    // Pumped at once, so the director has the input before the next step runs.
    platform.pollEvents(director);
}

}  // namespace sp_main
