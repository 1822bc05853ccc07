// The first scene: a loading bar that fills in 3 s, then the home screen at 3.1 s. Input does nothing.
//
//   director.runWithScene(SplashScreen::createScene());
#pragma once

#include "engine/core/events.h"
#include "engine/core/progress_timer.h"
#include "engine/core/sprite.h"

class SplashScreen : public sp::Layer {
public:
    static sp::Scene* createScene();
    ~SplashScreen() override;
    bool init() override;

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);

    void gotoHome(float dt);

    sp::Sprite* background = nullptr;
    sp::Sprite* title = nullptr;
    sp::Sprite* loadingText = nullptr;
    sp::Sprite* barFrame = nullptr;
    sp::ProgressTimer* progressBar = nullptr;
};
