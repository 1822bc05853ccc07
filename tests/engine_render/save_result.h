// What a PNG save reported to its completion, for the canvas and capture tests.
//
//   sp::test::SaveResult saved;
//   canvas->saveToFile("Room_Photo_1.png", saved.callback());
//   frame();  EXPECT_EQ(saved.calls, 1);  EXPECT_TRUE(saved.ok);  saved.path;
#pragma once

#include <string>

#include "engine/render/offscreen_canvas.h"

namespace sp::test {

struct SaveResult {
    int calls = 0;
    bool ok = false;
    std::string path;
    CanvasSaved callback() {
        return [this](bool success, const std::string& p) {
            ++calls;
            ok = success;
            path = p;
        };
    }
};

}  // namespace sp::test
