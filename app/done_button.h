// The activities' Done button: hidden until the level's work is finished, then one press leads
// out of the level a second later.
//
//   sp::Sprite* done = doneButton.create(this, {590, 1085});   // "Done_btn.png", global z 300, hidden
//   doneButton.show();                                         // all tools done
//   if (doneButton.press(p, [this] { next_View(0); }, "first_effect")) return;   // in onTouchesBegan
//
// A press needs the button shown, hit (edges included) and not still running its press: then
// "tap button.mp3", the press (0.9 in 0.2 s and back in 0.2 s), and `leave` once 1 s later on the
// layer's scheduler under `key` (a second press meanwhile is refused by the running press).
#pragma once

#include <functional>

#include "engine/core/sprite.h"

namespace sp_app {

constexpr char kDoneImage[] = "Done_btn.png";
constexpr float kDoneOrder = 300;        // global z, over the trays and arrows
constexpr float kDoneLeaveSeconds = 1.0f;

class DoneButton {
public:
    sp::Sprite* create(sp::Node* layer, sp::Vec2 at);
    void show();
    bool shown() const;
    bool press(sp::Vec2 p, std::function<void()> leave, const char* key);
    sp::Sprite* sprite() const { return sprite_; }

private:
    sp::Node* layer_ = nullptr;
    sp::Sprite* sprite_ = nullptr;  // owned by the layer
};

}  // namespace sp_app
