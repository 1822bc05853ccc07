// Records a test's touches as replay script lines, so a scene test that plays a level can write the
// script that the replay checks run through the executable.
//
//   ScriptRecorder rec;
//   rec.add(game().time(), "tap", p);                       // before the touch is injected
//   rec.writeIfAsked("SP_WRITE_SPA_SCRIPT", {"# The whole spa ..."}, game().time());
//
// A line's time is the middle of the frame before the one that takes the touch, as the runner
// injects a command once the clock has passed its time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

class ScriptRecorder {
public:
    void clear() { lines_.clear(); }
    void add(double gameTime, const char* verb, sp::Vec2 p);
    // When the environment variable names a file: the comment lines, every recorded line and a
    // quit at `endTime`.
    void writeIfAsked(const char* envVar, const std::vector<std::string>& comments, double endTime) const;

private:
    std::vector<std::string> lines_;
};
