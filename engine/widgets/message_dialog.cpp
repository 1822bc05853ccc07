// The message box's layout and its modal input.
#include "engine/widgets/message_dialog.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/modal.h"

namespace sp {

namespace {
// Builds the message box in its constructor, from the dim layer and panel to the button and the
// input listeners, so a created dialog just needs a parent. A release on the button and the back
// key both end in dismiss(), which takes the dialog out of the tree and then runs the close
// callback. The two touch handlers share pressedOnButton_ to tell a real click from a drag.
constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kPanel{255, 248, 236, 255};
constexpr Color4B kButton{214, 64, 84, 255};
constexpr Color3B kTitleColour{120, 40, 30};
constexpr Color3B kTextColour{60, 50, 50};
constexpr float kPanelWidthShare = 0.8f;  // of the canvas width
constexpr float kPadding = 28;
constexpr float kTitleHeight = 30, kTextHeight = 22, kButtonTextHeight = 26;
constexpr float kButtonWidth = 160, kButtonHeight = 60;
constexpr float kGap = 24;
}  // namespace

MessageDialog* MessageDialog::create(const std::string& title, const std::string& text, std::function<void()> onClose) {
    auto* d = new MessageDialog(title, text, std::move(onClose));
    d->autorelease();
    return d;
}

MessageDialog* MessageDialog::show(Node* parent, const std::string& title, const std::string& text,
                                   std::function<void()> onClose) {
    // Without a parent nothing is built, and onClose is dropped without being called.
    if (!parent) return nullptr;
    MessageDialog* d = create(title, text, std::move(onClose));
    parent->addChild(d, kDialogLocalZ);
    return d;
}

MessageDialog::MessageDialog(const std::string& title, const std::string& text, std::function<void()> onClose)
    : title_(title), text_(text), onClose_(std::move(onClose)) {
    const Size canvas = contentSize_;
    addChild(LayerColor::create(kDim, canvas.width, canvas.height));

    const float panelWidth = canvas.width * kPanelWidthShare;
    auto* titleLabel = Label::create(Label::wrap(title, kTitleHeight, panelWidth - 2 * kPadding), kTitleHeight);
    titleLabel->setColor(kTitleColour);
    auto* textLabel = Label::create(Label::wrap(text, kTextHeight, panelWidth - 2 * kPadding), kTextHeight);
    textLabel->setColor(kTextColour);
    // The fixed parts add up to 164, so a 30 high title and a 44 high text give a 238 high panel.
    const float panelHeight = kPadding + titleLabel->getContentSize().height + kGap +
                              textLabel->getContentSize().height + kGap + kButtonHeight + kPadding;

    auto* panel = LayerColor::create(kPanel, panelWidth, panelHeight);
    panel->setPosition((canvas.width - panelWidth) / 2, (canvas.height - panelHeight) / 2);
    addChild(panel);
    // y is a label's centre, measured from the panel's bottom. With those heights the title sits
    // at 195 and the text at 134, whose lower edge of 112 leaves kGap above the button's top at
    // 88.
    float y = panelHeight - kPadding - titleLabel->getContentSize().height / 2;
    titleLabel->setPosition(panelWidth / 2, y);
    panel->addChild(titleLabel);
    y -= titleLabel->getContentSize().height / 2 + kGap + textLabel->getContentSize().height / 2;
    textLabel->setPosition(panelWidth / 2, y);
    panel->addChild(textLabel);

    button_ = LayerColor::create(kButton, kButtonWidth, kButtonHeight);
    // The button is a child of the dialog, not of the panel, hence the panel's position is added.
    // buttonRect() is compared with touches in the dialog's space and relies on this.
    button_->setPosition(panel->getPositionX() + (panelWidth - kButtonWidth) / 2, panel->getPositionY() + kPadding);
    addChild(button_);
    auto* ok = Label::create("OK", kButtonTextHeight);
    ok->setColor(Color3B::white());
    ok->setPosition(kButtonWidth / 2, kButtonHeight / 2);
    button_->addChild(ok);
    // Walks the children present now, so it has to follow the last addChild above.
    raiseAsDialog(this);

    // Every touch is the dialog's while it is up.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event*) {
        pressedOnButton_ = buttonRect().containsPoint(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touches->onTouchEnded = [this](Touch* t, Event*) {
        // Both press and release must be on the button; sliding off it before lifting leaves the
        // dialog open.
        const bool onButton = pressedOnButton_ && buttonRect().containsPoint(convertToNodeSpace(t->getLocation()));
        pressedOnButton_ = false;
        if (onButton) dismiss();  // may free this dialog: nothing after it
    };
    listenModally(this, touches, [this] { dismiss(); });
}

void MessageDialog::dismiss() {
    // Already removed or never added: a repeated call, even from inside onClose, ends here.
    if (!getParent()) return;
    // Removal may drop the last reference, so this one keeps the object alive until the release()
    // below.
    retain();
    auto onClose = std::move(onClose_);
    // Removed before the callback runs, so onClose finds the dialog gone from the tree and can
    // show another.
    removeFromParent();
    if (onClose) onClose();
    release();
}

}  // namespace sp
