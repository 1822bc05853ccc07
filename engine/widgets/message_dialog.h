// The in-game message box: a dimmed screen, a panel with a title, a text and an OK button.
//
//   sp::MessageDialog::show(director.getRunningScene(), "No Ads To Display",
//                           "Please Try After Sometime", [] { ... });   // on OK (optional)
//   dialog->dismiss();                                                  // closes it by code
//
// While it is up it takes every touch (nothing under it reacts); OK or the back key closes it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp {

class Label;

class MessageDialog : public Layer {
public:
    static MessageDialog* create(const std::string& title, const std::string& text,
                                 std::function<void()> onClose = {});
    // Creates one and adds it on top of `parent`; returns it (null without a parent).
    static MessageDialog* show(Node* parent, const std::string& title, const std::string& text,
                               std::function<void()> onClose = {});
    void dismiss();

    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    // The OK button's rectangle in this layer's space.
    Rect buttonRect() const { return button_->getBoundingBox(); }

private:
    MessageDialog(const std::string& title, const std::string& text, std::function<void()> onClose);
    std::string title_, text_;
    std::function<void()> onClose_;
    LayerColor* button_ = nullptr;
    bool pressedOnButton_ = false;
};

}  // namespace sp
