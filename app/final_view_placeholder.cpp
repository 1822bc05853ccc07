// The final view's stand-in: a backdrop, and home on the first tap.
#include "app/final_view_placeholder.h"

#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "engine/core/log.h"

namespace sp_app {

namespace {
constexpr sp::Color4B kBackdrop{250, 232, 240, 255};
}  // namespace

sp::Scene* FinalViewPlaceholder::createScene() {
    sp::log("Screens: no final view wired; its placeholder leads home");
    return createScreenScene<FinalViewPlaceholder>("FinalViewPlaceholder");
}

bool FinalViewPlaceholder::init() {
    if (!sp::Layer::init()) return false;
    // z -1 keeps the backdrop behind children added at 0 or above.
    addChild(sp::LayerColor::create(kBackdrop), -1);
    // Kept so that the first tap can switch the listener off.
    listener_ = listenForTouches(this);
    addBannerPlaceholder(this);
    return true;
}

// The listener is disabled before anything else, so a second tap during the fade cannot start
// another scene change. The home screen is made only now, from the factory set at that moment.
void FinalViewPlaceholder::onTouchesBegan(const std::vector<sp::Touch*>&, sp::Event*) {
    listener_->setEnabled(false);
    playSound(kTapSound);
    goToScene(makeScreen(screenFactories().home, "home"), kFadeSeconds);
}

}  // namespace sp_app
