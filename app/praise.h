// Praise after a finished step: one of a list of sounds, drawn from the engine's seeded random
// source, at most one every 5 s.
//
//   sp_app::PraiseList praise({"good.mp3", "great.mp3", ...}, 6);   // a draw of 5 plays nothing
//   praise.play(this);            // gate open: closes it for 5 s ("sound_true"), draws, plays
//   praise.play(this);            // 1 s later: nothing, and nothing drawn
//   praise.playUngated();         // the spa's rule: a draw on every call, no gate
//
// A draw is r mod `choices` of one 32-bit number; with `choices` above the number of sounds the
// draws past the list are silent, so praise does not follow every step. Keep the list a member of
// the layer it plays on: the gate reopens on that layer's scheduler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_conventions.h"

namespace sp_app {

class PraiseList {
public:
    // `choices` below the number of sounds is raised to it (no sound could be drawn otherwise); logged.
    PraiseList(std::vector<std::string> sounds, uint32_t choices);
    // Nothing while the gate is closed; otherwise closes it for 5 s on `owner` and plays one draw.
    void play(sp::Node* owner);
    // One draw played, the gate neither asked nor closed.
    void playUngated();
    bool busy() const { return gate_.isClosed(); }

private:
    std::vector<std::string> sounds_;
    uint32_t choices_;
    PraiseGate gate_;
};

}  // namespace sp_app
