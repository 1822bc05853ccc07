// The rate-us popup: a dimmed backdrop, a panel with a title, five stars and a close button; four or
// five stars offer the store page, one to three a mail to the makers. The bridge shows and removes it.
//
//   sp::Node* popup = RatePopup::create();             // sets isReviewRunning
//   scene->addChild(popup, 5000, "RatePopup");         // what CommanBridge::showReviewPopUp does
//   popup->starRating;                                 // 0 until a star is chosen, then 1 to 5
//
// Taps act on touch began: the contact, rate and close buttons forward to CommanBridge::contactUs,
// giveRate and Remove_ReviewPopUP; a star fills stars 1 to i and swaps the two action buttons.
#pragma once

#include <vector>

#include "engine/core/events.h"
#include "engine/core/sprite.h"
#include "engine/widgets/menu.h"

class RatePopup : public sp::Layer {
public:
    static constexpr int kStarCount = 5;
    static constexpr int kStarTagBase = 100;  // star i has tag 100 + i
    static constexpr int kContactTag = 201;
    static constexpr int kRateTag = 202;

    static RatePopup* create();
    bool init() override;

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}
    void onTouchesEnded(const std::vector<sp::Touch*>&, sp::Event*) {}

    // The press feedback: (0.9, 1.0), then (1.0, 0.9), then 1, 0.2 s each.
    void jellyEffect(sp::Node* button);

    sp::MenuItemImage* dimBackground = nullptr;
    sp::MenuItemImage* rateButton = nullptr;
    sp::MenuItemImage* contactButton = nullptr;
    sp::MenuItemImage* starButton[kStarCount] = {};
    sp::Menu* menu = nullptr;
    sp::Sprite* backPanel = nullptr;
    sp::Sprite* title = nullptr;
    sp::Sprite* starFill[kStarCount] = {};
    sp::Sprite* closeButton = nullptr;
    int32_t starRating = 0;

private:
    RatePopup() = default;
    void chooseStars(int stars);
    // A button pressed again while its feedback runs is not pressed.
    bool pressable(const sp::Node* button, sp::Vec2 point) const;
};
