// The desktop host's exit dialog, drawn in the game's own look: the screen dimmed, a candy panel and
// two picture-only buttons, stay and leave, so that a child who cannot read yet knows which is which.
//
//   sp::ExitDialogLook look{"Exit_Panel.png", "Exit_Stay.png", "Exit_Leave.png"};
//   sp::ExitDialog::show(director.getRunningScene(), look, [&] { quit = true; });   // on leave
//   sp::ExitDialog::current();   // the one that is up, or null
//
// While it is up it takes every touch; stay or the back key closes it and the game goes on. A picture
// that is missing is logged and drawn as a plain rounded colour (green stay, red leave), so the dialog
// always has its two buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp {

struct ExitDialogLook {
    std::string panel;
    std::string stay;
    std::string leave;
};

class ExitDialog : public Layer {
public:
    // Creates one on top of `parent` (null without a parent); a second show while one is up returns it.
    static ExitDialog* show(Node* parent, const ExitDialogLook& look, std::function<void()> onLeave);
    static ExitDialog* current();
    ~ExitDialog() override;

    void stay();
    // The buttons' centres in this layer's space (the scene's design coordinates).
    Vec2 stayCentre() const { return stay_->getPosition(); }
    Vec2 leaveCentre() const { return leave_->getPosition(); }

private:
    ExitDialog(const ExitDialogLook& look, std::function<void()> onLeave);
    Node* button(const std::string& file, Color4B fallback, Vec2 at);
    Node* buttonAt(Vec2 point) const;

    std::function<void()> onLeave_;
    Node* stay_ = nullptr;
    Node* leave_ = nullptr;
    Node* pressed_ = nullptr;
};

}  // namespace sp
