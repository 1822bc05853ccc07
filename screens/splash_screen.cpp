// Splash screen: layout, then the (inert) touch handlers, then the hand-over to the home screen.
#include "screens/splash_screen.h"

#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "bridge/comman_bridge.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"

namespace {

using sp_app::Placement;
using sp_app::place;

// --- layout ---
constexpr Placement kBackground{"SP_Bg.png", 320, 568, 0};
constexpr Placement kTitle{"SP_Loading_Title.png", 320, 913, 0};
constexpr Placement kLoadingText{"LOADING.png", 303, 409, 0};
constexpr Placement kBarFrame{"SP_Loading_Back.png", 320, 320, 10};
// The bar shares z 10 with its frame and is added after it, so it is drawn over the frame.
constexpr Placement kProgressBar{"SP_Loading_Progress.png", 321, 321, 10};

constexpr float kFillSeconds = 3.0f;
constexpr float kFullPercent = 100.0f;
// The bar is full at 3.0 s, which leaves 0.1 s to see it complete. The two times are independent,
// so a longer fill needs a later hand-over too.
constexpr float kHomeAfterSeconds = 3.1f;

}  // namespace

sp::Scene* SplashScreen::createScene() { return sp_app::createScreenScene<SplashScreen>("SplashScreen"); }

SplashScreen::~SplashScreen() = default;

bool SplashScreen::init() {
    if (!sp::Layer::init()) return false;
    sp_app::listenForTouches(this);

    background = place(this, kBackground);
    title = place(this, kTitle);
    loadingText = place(this, kLoadingText);
    barFrame = place(this, kBarFrame);

    progressBar = sp::ProgressTimer::create(sp::Sprite::create(kProgressBar.image));
    progressBar->setType(sp::ProgressTimer::Type::Bar);
    // ProgressTo runs from the current percentage, so the bar must start at 0 to fill evenly,
    // passing 50 percent at 1.5 s.
    progressBar->setPercentage(0);
    // The bar is built by hand instead of through place, so its design position has to be
    // converted with designPoint here.
    progressBar->setPosition(sp_app::designPoint(kProgressBar.x, kProgressBar.y));
    addChild(progressBar, kProgressBar.z);

    // The fill is driven by time alone; no loading work reports to it.
    progressBar->runAction(sp::ProgressTo::create(kFillSeconds, kFullPercent));
    scheduleOnce([this](float dt) { gotoHome(dt); }, kHomeAfterSeconds, "gotoHome");
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- touch handlers: the splash takes no input ---

void SplashScreen::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    sp_app::touchPoint(this, touches, sp_app::Pick::First);
}

void SplashScreen::onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event*) {
    sp_app::touchPoint(this, touches, sp_app::Pick::First);
}

void SplashScreen::onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event*) {
    sp_app::touchPoint(this, touches, sp_app::Pick::First);
}

// --- callbacks ---

void SplashScreen::gotoHome(float) {
    // The bridge is initialised before it is asked to load, and both calls are made before the
    // scene change is requested.
    CommanBridge::getInstance()->initTamsel();
    CommanBridge::getInstance()->loadTamsel();
    // The home screen comes from the factory table, so the splash does not depend on its class. A
    // fade time of 0 switches at once, where the other screens use kFadeSeconds.
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().home, "the home screen"), 0);
}
