// The home screen: music, the girl and the title under snow; Play, Sound, More and the back key.
//
//   director.replaceScene(Main_Scrren::createScene());   // after the splash, at once
//   // taps are taken from 3.6 s on; Play leads to the level map, More opens the developer page
#pragma once

#include "app/effect_node.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class Main_Scrren : public sp::Layer {
public:
    static sp::Scene* createScene();
    ~Main_Scrren() override;
    bool init() override;

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onKeyReleased(sp::KeyCode key, sp::Event* event);

    void first_effect();
    void touch_true();
    void enableKeypad();
    void Go_Effect();
    void openLink();
    // More's tap: the store page 1.2 s later (behind the parental gate when that is on).
    void pressMore();

    enum Mode { kNone = 0, kToLevelMap = 1, kToStorePage = 2 };

    sp::EventListenerKeyboard* keyListener = nullptr;
    sp::Sprite* background = nullptr;
    sp_app::EffectNode* snow = nullptr;
    sp::Sprite* character = nullptr;
    sp::Sprite* title = nullptr;
    sp::Sprite* playButton = nullptr;
    sp::Sprite* moreButton = nullptr;
    sp::Sprite* soundButton = nullptr;
    sp_app::EffectNode* tapEffect = nullptr;
    int mode = kNone;
    bool busy = true;
};
