// The level map: one card per level with arrows between them; unlocked cards start their activity.
//
//   director.replaceScene(Level_Map::createScene(), 0.5f);
//   // reopens on the card of Which_Level; "Level_info_%d" decides which cards are unlocked
#pragma once

#include <array>

#include "app/effect_node.h"
#include "app/globals.h"
#include "app/touch_switch.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class Level_Map : public sp::Layer {
public:
    static sp::Scene* createScene();
    ~Level_Map() override;
    bool init() override;

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onKeyReleased(sp::KeyCode key, sp::Event* event);

    void setToucheOff(float seconds);
    void setTouche(float dt);
    void goToLevel(float dt);

    static constexpr uint8_t kDimmed = 150;
    static constexpr uint8_t kActive = 255;

    sp::EventListenerTouchAllAtOnce* touchListener = nullptr;
    sp::Sprite* background = nullptr;
    sp::Sprite* nextArrow = nullptr;
    sp::Sprite* previousArrow = nullptr;
    sp::Sprite* homeButton = nullptr;
    sp_app::EffectNode* tapEffect = nullptr;
    // Indexed by level number; slot 0 stays empty.
    std::array<sp::Sprite*, sp_app::kLevelCount + 1> cards{};
    sp::Vec2 lastTouch;

private:
    void stepCard(int direction);

    sp_app::TouchSwitch touches_;
};
