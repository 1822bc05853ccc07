// Image buttons and the menu that tracks a touch on them from press to release.
//
//   auto* play = sp::MenuItemImage::create("Play.png", "Play_pressed.png", [this](sp::Ref*) { onPlay(); });
//   play->setPosition(320, 400);
//   auto* menu = sp::Menu::createWithItems({play});   // at (0, 0), the size of the canvas
//   layer->addChild(menu, 5);
//   play->setEnabled(false);                          // takes no touches until enabled again
//   play->getNormalImage()->setOpacity(150);
//
// A touch that begins on an enabled, visible item is the menu's alone (swallowed); the item under
// the finger shows its pressed image, and the callback runs if the finger is lifted over it.
// Items outside a menu are plain sprites with a box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    // An empty or missing pressed image shows the normal one while pressed.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }

    void selected();
    void unselected();
    // Runs the callback (when enabled).
    void activate();

protected:
    MenuItemImage() = default;

private:
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItemImage*>& items);
    // Switches the whole menu's touch handling.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The enabled, visible item whose box holds the world point, topmost first; null if none.
    MenuItemImage* itemAt(Vec2 worldPoint) const;

protected:
    Menu();
    void onExit() override;

private:
    bool onBegan(Touch* touch);
    void onMoved(Touch* touch);
    void onEnded(Touch* touch);
    void onCancelled();

    MenuItemImage* tracked_ = nullptr;  // the item under the finger while a touch is ours
    bool touching_ = false;
    bool enabled_ = true;
};

// True when the node and all its ancestors are visible.
bool isShownInTree(const Node* node);

}  // namespace sp
