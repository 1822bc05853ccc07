// The simulated ads on screen: banner strip, full-screen test ad, close button.
#include "engine/ads/test_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/widgets/label.h"

namespace sp {
namespace {

// Draws the simulation's banner strip and full-screen ad, and turns a touch on the close button
// into a request to close. The nodes are built once by create; each visit then runs refresh, which
// copies the current state of the AdSimulation into them before drawing. The touch listener asks
// the same simulation, so no ad state is kept here that could drift from it.
constexpr Color4B kStripColor{250, 246, 210, 255};
constexpr Color4B kScreenColor{20, 24, 40, 235};
constexpr Color4B kCloseColor{240, 240, 240, 255};
constexpr Color4B kCloseWaitColor{110, 110, 120, 255};
constexpr Color3B kStripTextColor{90, 70, 20};
constexpr Color3B kScreenTextColor{255, 255, 255};
constexpr Color3B kCloseTextColor{30, 30, 30};
constexpr float kTitleLine = 72;
constexpr float kDetailLine = 30;
constexpr float kCloseLine = 44;
constexpr float kStripLineShare = 0.45f;  // of the strip's height

}  // namespace

// The result is autoreleased, so a caller that keeps it must hold a reference of its own.
TestAdOverlay* TestAdOverlay::create(AdSimulation& sim) {
    auto* overlay = new TestAdOverlay(sim);
    overlay->autorelease();
    overlay->build();
    return overlay;
}

TestAdOverlay::~TestAdOverlay() {
    // The engine may already be gone when the overlay dies, so it is looked up in the form that
    // can return null. The release balances the retain in build.
    if (Engine* e = Engine::currentOrNull(); e && listener_) e->events().removeEventListener(listener_);
    if (listener_) listener_->release();
}

void TestAdOverlay::build() {
    Engine& engine = Engine::current();
    canvas_ = engine.director().getWinSize();
    setContentSize(canvas_);

    // Starts with no height; refresh gives it the banner's current one.
    strip_ = LayerColor::create(kStripColor, canvas_.width, 0);
    stripText_ = Label::create("Test ad", kDetailLine);
    stripText_->setColor(kStripTextColor);
    strip_->addChild(stripText_);
    addChild(strip_);

    screen_ = LayerColor::create(kScreenColor, canvas_.width, canvas_.height);
    screenText_ = Label::create("Test ad", kTitleLine);
    screenText_->setColor(kScreenTextColor);
    screenText_->setPosition(canvas_.width / 2, canvas_.height / 2 + kTitleLine);
    screenDetail_ = Label::create("", kDetailLine);
    screenDetail_->setColor(kScreenTextColor);
    screenDetail_->setPosition(canvas_.width / 2, canvas_.height / 2 - kDetailLine);
    const Rect box = closeButtonBox();
    close_ = LayerColor::create(kCloseColor, box.size.width, box.size.height);
    close_->setPosition(box.origin);
    closeText_ = Label::create("X", kCloseLine);
    closeText_->setColor(kCloseTextColor);
    // Relative to the button, whose child the label is, so this centres it there.
    closeText_->setPosition(box.size.width / 2, box.size.height / 2);
    close_->addChild(closeText_);
    screen_->addChild(screenText_);
    screen_->addChild(screenDetail_);
    screen_->addChild(close_);
    addChild(screen_);

    listener_ = EventListenerTouchOneByOne::create();
    // Keeps the listener alive for the destructor, which still has to unregister it.
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        // Without a full-screen ad the touch is declined and goes on to the game.
        if (!sim_.fullScreen()) return false;
        if (closeButtonBox().containsPoint(touch->getLocation())) sim_.closeFullScreen();
        // A touch anywhere is claimed while the ad is up, not just one on the button, so with
        // swallowing on the game beneath gets none of it.
        return true;
    };
    engine.events().addEventListenerWithFixedPriority(listener_, kTouchPriority);
    refresh();
}

// Used both to place the button and to test touches, so the two agree.
Rect TestAdOverlay::closeButtonBox() const {
    return Rect(canvas_.width - kCloseButtonMargin - kCloseButtonSize,
                canvas_.height - kCloseButtonMargin - kCloseButtonSize, kCloseButtonSize, kCloseButtonSize);
}

float TestAdOverlay::stripHeight() const {
    const float pixels = sim_.bannerStripHeight();
    const float windowPixels = Engine::current().director().getFrameSizeInPixels().height;
    // Written as negations so that NaN also yields 0; a window without height would otherwise be
    // divided by.
    if (!(pixels > 0) || !(windowPixels > 0)) return 0;
    // Converts window pixels to canvas units: a 100 pixel banner in a 1000 pixel window on a
    // canvas 640 high gives 64. The cap keeps the strip within the canvas.
    return std::min(pixels, windowPixels) / windowPixels * canvas_.height;
}

void TestAdOverlay::refresh() {
    const float h = stripHeight();
    strip_->setVisible(h > 0);
    strip_->setContentSize({canvas_.width, h});
    stripText_->setString("Test ad  " + sim_.bannerStripNetwork());
    // Shrinks the text to fit a low strip but does not enlarge it: a height of 40 gives 0.45 * 40
    // / 30 = 0.6, and from about 67 up the scale stays 1.
    stripText_->setScale(h > 0 ? std::min(1.0f, kStripLineShare * h / kDetailLine) : 1.0f);
    stripText_->setPosition(canvas_.width / 2, h / 2);

    const auto& ad = sim_.fullScreen();
    screen_->setVisible(ad.has_value());
    // The remaining lines read the ad, so they must not run without one; the hidden nodes keep
    // their old text.
    if (!ad) return;
    screenDetail_->setString(ad->network + "  " + ad->placement);
    const bool closable = sim_.canClose();
    close_->setColor(closable ? Color3B{kCloseColor.r, kCloseColor.g, kCloseColor.b}
                              : Color3B{kCloseWaitColor.r, kCloseWaitColor.g, kCloseWaitColor.b});
    if (closable) {
        closeText_->setString("X");
    } else {
        // Counts down in whole seconds, rounded up: 1.2 seconds left shows 2. The lower bound
        // keeps a negative number off the button.
        const double left = AdSimulation::kCloseAfterSeconds - (Engine::current().clock().seconds() - ad->shownAt);
        closeText_->setString(std::to_string(static_cast<int>(std::ceil(std::max(0.0, left)))));
    }
}

void TestAdOverlay::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    // Runs before the children are drawn, so a change in the simulation shows in this same frame.
    refresh();
    Node::visit(renderer, parentToWorld, parentOpacity);
}

}  // namespace sp
