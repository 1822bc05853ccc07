// The exit dialog's layout and its modal input.
#include "engine/widgets/exit_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/widgets/modal.h"

namespace sp {
namespace {

constexpr Color4B kDim{20, 8, 30, 170};
constexpr Color4B kStayFallback{59, 165, 92, 255};
constexpr Color4B kLeaveFallback{232, 65, 60, 255};
constexpr Size kFallbackButton{150, 150};
constexpr float kButtonsApart = 200;     // between the two centres, design units
constexpr float kButtonsBelowCentre = 10;

// Not an owner: the constructor sets it and the destructor clears it, so it stays set until the
// dialog is freed, not merely detached.
ExitDialog* g_current = nullptr;

}  // namespace

// While a dialog exists, the arguments of a further call are ignored, even a null parent, and the
// first onLeave stays in force.
ExitDialog* ExitDialog::show(Node* parent, const ExitDialogLook& look, std::function<void()> onLeave) {
    if (g_current) return g_current;
    if (!parent) {
        log("Exit dialog: no scene to show it over");
        return nullptr;
    }
    auto* d = new ExitDialog(look, std::move(onLeave));
    d->autorelease();
    parent->addChild(d, kDialogLocalZ);
    return d;
}

ExitDialog* ExitDialog::current() { return g_current; }

ExitDialog::~ExitDialog() {
    if (g_current == this) g_current = nullptr;
}

ExitDialog::ExitDialog(const ExitDialogLook& look, std::function<void()> onLeave) : onLeave_(std::move(onLeave)) {
    g_current = this;
    const Size canvas = contentSize_;
    const Vec2 centre(canvas.width / 2, canvas.height / 2);
    addChild(LayerColor::create(kDim, canvas.width, canvas.height));
    auto* panel = Sprite::create(look.panel);
    panel->setPosition(centre);
    addChild(panel);
    // On a canvas of 640 by 960 the centres are (220, 470) for stay and (420, 470) for leave;
    // fallback buttons 150 wide then leave a gap of 50.
    stay_ = button(look.stay, kStayFallback, {centre.x - kButtonsApart / 2, centre.y - kButtonsBelowCentre});
    leave_ = button(look.leave, kLeaveFallback, {centre.x + kButtonsApart / 2, centre.y - kButtonsBelowCentre});
    raiseAsDialog(this);

    // Every touch is the dialog's while it is up; a button acts when the finger lifts on it.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event*) {
        pressed_ = buttonAt(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touches->onTouchEnded = [this](Touch* t, Event*) {
        Node* on = buttonAt(convertToNodeSpace(t->getLocation()));
        Node* pressed = pressed_;
        // Cleared before acting, since stay() may free the dialog. A press that began off the
        // buttons left null here, so lifting on a button does nothing.
        pressed_ = nullptr;
        if (!on || on != pressed) return;
        if (on == stay_) {
            stay();  // frees this dialog: nothing after it
        } else if (onLeave_) {
            onLeave_();
        }
    };
    listenModally(this, touches, [this] { stay(); });
}

Node* ExitDialog::button(const std::string& file, Color4B fallback, Vec2 at) {
    Node* b = Sprite::create(file);
    if (b->getContentSize().width <= 0) {
        log("Exit dialog: no picture %s; a plain button stands in", file.c_str());
        b = LayerColor::create(fallback, kFallbackButton.width, kFallbackButton.height);
        // With the anchor in force at the middle, setPosition places the button's centre, as it
        // does for a sprite; stayCentre() and leaveCentre() rely on that.
        b->setIgnoreAnchorPointForPosition(false);
        b->setAnchorPoint({0.5f, 0.5f});
    }
    b->setPosition(at);
    addChild(b);
    return b;
}

// Bounding boxes are in the parent's space, here the dialog's, so callers convert the touch with
// convertToNodeSpace first.
Node* ExitDialog::buttonAt(Vec2 point) const {
    for (Node* b : {stay_, leave_})
        if (b->getBoundingBox().containsPoint(point)) return b;
    return nullptr;
}

// Without a parent there is nothing to close, so a repeated call on a detached dialog does
// nothing.
void ExitDialog::stay() {
    if (!getParent()) return;
    removeFromParent();
}

}  // namespace sp
