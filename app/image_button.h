// Image buttons in a menu: a button shows its pressed image while held and calls back when the touch
// is let go over it.
//
//   auto* gear = sp_app::ImageButton::create("setting_1.png", "setting_1.png",
//                                            [this](sp_app::ImageButton* b) { settingAction(b); });
//   gear->setTag(101);  gear->setEnabled(false);  gear->setNormalImage("setting_3_off.png");
//   auto* menu = sp_app::ButtonMenu::create({button4, button3, button2, gear});   // later ones on top
//   panel->addChild(menu);
//
// Hidden or disabled buttons (or any in a hidden menu) are not hit; a touch goes to the topmost button under it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp_app {

class ImageButton : public sp::Sprite {
public:
    using Callback = std::function<void(ImageButton* sender)>;
    static ImageButton* create(const std::string& normal, const std::string& pressed, Callback callback);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setNormalImage(const std::string& file);
    const std::string& normalImage() const { return normal_; }
    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    void activate();

private:
    ImageButton() = default;
    std::string normal_, pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class ButtonMenu : public sp::Layer {
public:
    static ButtonMenu* create(const std::vector<ImageButton*>& buttons);
    bool init() override;
    // The button a point in the menu's space falls on, topmost first; null when none.
    ImageButton* buttonAt(sp::Vec2 point) const;

private:
    ButtonMenu() = default;
    ImageButton* held_ = nullptr;
};

}  // namespace sp_app
