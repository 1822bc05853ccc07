// The final view: the three photos of the decoration levels put together on the room, and two
// buttons that drop in: Home starts the game over, More opens the developer page.
//
//   director.replaceScene(Last_View::createScene(), 0.5f);   // after the tree's Done
//   // 1 s: the buttons start to drop; 1.5 s: they are in place and take taps
//   // Home: levels 2 to 6 locked again at the tap, the home screen 1 s later
#pragma once

#include <vector>

#include "app/touch_switch.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class Last_View : public sp::Layer {
public:
    static sp::Scene* createScene();
    bool init() override;

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);

    void setToucheOff(float seconds);
    void setTouche(float dt);
    void next_View();
    // More's tap: the developer page at once (behind the parental gate when that is on).
    void pressMore();

    sp::EventListenerTouchAllAtOnce* touchListener = nullptr;
    sp::Sprite* background = nullptr;
    // Room, tree, dress-up; null where the photo was not taken or cannot be read.
    sp::Sprite* roomPhoto = nullptr;
    sp::Sprite* treePhoto = nullptr;
    sp::Sprite* dressPhoto = nullptr;
    sp::Sprite* homeButton = nullptr;
    sp::Sprite* moreButton = nullptr;

private:
    sp::Sprite* addPhoto(const char* file, sp::Vec2 at);
    sp::Sprite* addDroppingButton(const char* image, sp::Vec2 from, sp::Vec2 to);

    sp_app::TouchSwitch touches_;
};
