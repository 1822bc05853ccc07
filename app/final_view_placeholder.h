// What the last level's Done opens while no final view is wired: a plain scene whose tap leads
// to the home screen, so a finished game never ends on a dead screen.
//
//   sp::Scene* s = sp_app::FinalViewPlaceholder::createScene();
#pragma once

#include <vector>

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp_app {

class FinalViewPlaceholder : public sp::Layer {
public:
    static sp::Scene* createScene();
    bool init() override;
    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}
    void onTouchesEnded(const std::vector<sp::Touch*>&, sp::Event*) {}

private:
    sp::EventListenerTouchAllAtOnce* listener_ = nullptr;
};

}  // namespace sp_app
