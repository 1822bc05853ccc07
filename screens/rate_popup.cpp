// Rate popup: layout, then the touch handler and the press feedback.
#include "screens/rate_popup.h"

#include <string>

#include "app/globals.h"
#include "app/parental_gate.h"
#include "app/scene_conventions.h"
#include "bridge/comman_bridge.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"

namespace {

// --- layout (design units; panel positions in the panel's own space, W x H its size) ---
constexpr char kBackdropImage[] = "RP_BG.png";
constexpr char kPanelImage[] = "RP_Back_Panel.png";
constexpr char kTitleImage[] = "RP_Rate_Us.png";
constexpr char kCloseImage[] = "Rate_Close_Button.png";
constexpr char kStarOffImage[] = "RP_Star_Off.png";
constexpr char kStarOnImage[] = "RP_Star_On.png";
constexpr char kContactImage[] = "RP_Contect.png";
constexpr char kRateImage[] = "RP_Rate.png";
constexpr sp::Vec2 kBackdropAt{320, 568};
constexpr uint8_t kBackdropOpacity = 150;
constexpr float kTitleY = 0.83f;          // of H, at W/2
constexpr sp::Vec2 kCloseAt{537, 368};
// The star centres come out at x = 93, 192, 291, 390 and 489 in the panel.
constexpr float kFirstStarX = 93;
constexpr float kStarSpacingX = 99;
constexpr float kStarY = 0.55f;           // of H
constexpr float kStarFillY = 0.49f;       // of the star's height, at half its width
constexpr float kActionButtonY = 0.25f;   // of H, at W/2
constexpr int kLastContactStars = 3;      // one to three stars: a mail; four or five: the store

// --- feedback ---
constexpr float kJellySeconds = 0.2f;
constexpr float kJellySquash = 0.9f;

}  // namespace

// Gives back null when init fails. The popup is autoreleased, so the caller must add it to a
// parent or hold a reference to keep it.
RatePopup* RatePopup::create() {
    auto* popup = new RatePopup();
    popup->autorelease();
    return popup->init() ? popup : nullptr;
}

// Builds from the outside in, because sizes are measured on the way: the backdrop's size centres
// the panel, the panel's size places the title, stars and action buttons, and each star's size
// places its fill.
bool RatePopup::init() {
    if (!sp::Layer::init()) return false;
    auto* listener = sp::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<sp::Touch*>& t, sp::Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<sp::Touch*>& t, sp::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<sp::Touch*>& t, sp::Event* e) { onTouchesEnded(t, e); };
    sp::Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);

    // The backdrop is a disabled button: it takes no touches, and only its own images are dimmed.
    dimBackground = sp::MenuItemImage::create(kBackdropImage, kBackdropImage);
    dimBackground->setPosition(kBackdropAt);
    dimBackground->setScale(1);
    dimBackground->getNormalImage()->setOpacity(kBackdropOpacity);
    dimBackground->getSelectedImage()->setOpacity(kBackdropOpacity);
    dimBackground->setEnabled(false);
    menu = sp::Menu::createWithItems({dimBackground});
    menu->setPosition(0, 0);
    addChild(menu);

    // Creating the popup is enough to make SettingPanel::onKeyReleased ignore the back key, even
    // before the popup is in a scene. No method of this class sets the flag back to false.
    isReviewRunning = true;

    backPanel = sp::Sprite::create(kPanelImage);
    const sp::Size dim = dimBackground->getContentSize();
    backPanel->setPosition(dim.width / 2, dim.height / 2);
    dimBackground->addChild(backPanel);
    const sp::Size panel = backPanel->getContentSize();

    title = sp::Sprite::create(kTitleImage);
    title->setPosition(panel.width / 2, kTitleY * panel.height);
    backPanel->addChild(title);

    closeButton = sp::Sprite::create(kCloseImage);
    closeButton->setPosition(kCloseAt);
    backPanel->addChild(closeButton);

    for (int i = 0; i < kStarCount; ++i) {
        // The stars have no callback and hang on the panel, not in the menu; onTouchesBegan finds
        // them by position.
        sp::MenuItemImage* star = sp::MenuItemImage::create(kStarOffImage, kStarOffImage);
        star->setPosition(kFirstStarX + kStarSpacingX * static_cast<float>(i), kStarY * panel.height);
        backPanel->addChild(star, 0, kStarTagBase + i + 1);
        starButton[i] = star;
    }

    contactButton = sp::MenuItemImage::create(kContactImage, kContactImage);
    rateButton = sp::MenuItemImage::create(kRateImage, kRateImage);
    // Both buttons share one spot; scale 0 keeps them out of sight until chooseStars brings one of
    // them to scale 1.
    for (auto [button, tag] : {std::pair{contactButton, kContactTag}, std::pair{rateButton, kRateTag}}) {
        button->setPosition(panel.width / 2, kActionButtonY * panel.height);
        button->setScale(0);
        backPanel->addChild(button, 0, tag);
    }

    for (int i = 0; i < kStarCount; ++i) {
        const sp::Size star = starButton[i]->getContentSize();
        starFill[i] = sp::Sprite::create(kStarOnImage);
        starFill[i]->setPosition(star.width / 2, kStarFillY * star.height);
        starFill[i]->setVisible(false);
        starButton[i]->addChild(starFill[i]);
    }
    return true;
}

// --- touch handling ---

bool RatePopup::pressable(const sp::Node* button, sp::Vec2 point) const {
    // The point must be in the space of the button's parent, the panel. The feedback takes three
    // steps of 0.2 s, so a second tap on a button within 0.6 s of its start is dropped.
    return sp_app::hits(button, point) && button->getNumberOfRunningActions() == 0;
}

// Follows the first touch of the batch only. The buttons are tested before the stars, so a button
// wins where the two overlap.
void RatePopup::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (touches.empty()) return;
    const sp::Vec2 p = backPanel->convertToNodeSpace(touches.front()->getLocation());
    CommanBridge* bridge = CommanBridge::getInstance();
    // Both leave the game: with the parental gate on, only after the grown-ups' answer.
    sp::RefPtr<RatePopup> self(this);
    if (pressable(contactButton, p)) {
        // Sound, feedback and bridge call sit inside the callback, so a refused gate leaves the
        // popup as it was. The captured reference keeps the popup and its buttons alive for as
        // long as the callback is held.
        sp_app::throughParentalGate(sp_app::kGateForMail, [self, bridge] {
            sp_app::playSound(sp_app::kTapSound);
            self->jellyEffect(self->contactButton);
            bridge->contactUs();
        });
    } else if (pressable(rateButton, p)) {
        sp_app::throughParentalGate(sp_app::kGateForRate, [self, bridge] {
            sp_app::playSound(sp_app::kTapSound);
            self->jellyEffect(self->rateButton);
            bridge->giveRate();
        });
    } else if (pressable(closeButton, p)) {
        sp_app::playSound(sp_app::kTapSound);
        jellyEffect(closeButton);
        // The bridge may drop the popup here; self, taken above, holds it until this handler
        // returns.
        bridge->Remove_ReviewPopUP();
    } else {
        for (int i = 0; i < kStarCount; ++i) {
            if (!sp_app::hits(starButton[i], p)) continue;
            // A tap on the star already chosen changes nothing: with starRating 3, i = 2 is
            // skipped.
            if (starRating != i + 1) chooseStars(i + 1);
            break;
        }
    }
}

// Takes 1 to 5. With 4, fills 0 to 3 show, 4 is above kLastContactStars, so the rate button goes
// to scale 1 and the contact button to 0; with 3 it is the other way round.
void RatePopup::chooseStars(int stars) {
    for (int i = 0; i < kStarCount; ++i) starFill[i]->setVisible(i < stars);
    starRating = stars;
    const bool mail = stars <= kLastContactStars;
    // A press feedback still running would scale a button back into view: it is cut short.
    for (sp::Node* button : {static_cast<sp::Node*>(contactButton), static_cast<sp::Node*>(rateButton)})
        button->stopAllActions();
    contactButton->setScale(mail ? 1.0f : 0.0f);
    rateButton->setScale(mail ? 0.0f : 1.0f);
}

// The last step ends at scale 1 whatever the scale was before, so this suits only a button that
// rests at full size.
void RatePopup::jellyEffect(sp::Node* button) {
    button->runAction(sp::Sequence::create({sp::ScaleTo::create(kJellySeconds, kJellySquash, 1.0f),
                                            sp::ScaleTo::create(kJellySeconds, 1.0f, kJellySquash),
                                            sp::ScaleTo::create(kJellySeconds, 1.0f)}));
}
