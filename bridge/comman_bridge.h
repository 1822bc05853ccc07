// The one way the screens reach the host activity, the rate-us flow and the ad layer.
//
//   CommanBridge* bridge = CommanBridge::getInstance();
//   bridge->showExitDialog();                       // host "showExitPop"
//   bridge->openShareSheet(path.c_str());           // host "sharePhoto"
//   bridge->showFullAd();                           // the ad layer's interstitial request
//   bridge->showReviewPopUp();                      // the rate popup, if not declined and online
//   bridge->giveRate();  bridge->contactUs();       // store page, or a mail to the makers
//
// What the popup is (sp_app::services().reviewPopup) and any stand-ins for the ad layer
// (sp_app::services().adLayer) are wired in by the entry point.
// Host calls go through the engine's host interface; a method the host lacks is skipped. The
// volume switches and shareDone are what the host's natives do, on the main thread.
#pragma once

#include "engine/core/sprite.h"

class CommanBridge : public sp::Layer {
public:
    static constexpr char kRatePopupName[] = "RatePopup";
    static constexpr int kRatePopupZ = 5000;
    static constexpr float kReviewCloseSeconds = 0.3f;
    static constexpr char kReviewMailBody[] = "Write us your valuable review";

    static CommanBridge* getInstance();
    bool init() override { return true; }

    // Volume switches the host triggers.
    void volumeOff();
    void volumeOn();

    // The rate-us flow.
    void showReviewPopUp();
    void giveRate();
    void contactUs();
    // Closes the rate-us popup: the popup node goes at once, isReviewRunning 0.3 s later.
    void Remove_ReviewPopUP();

    // Screenshot sharing.
    void openShareSheet(const char* path);
    void shareDone();

    // Host dialogs and state.
    void showExitDialog();
    void showLoadingBar();
    // Hides the loading indicator where the host offers a way ("hideLoadingBar"); skipped otherwise.
    void hideLoadingBar();
    bool isInternetConnected();

    // The ad layer.
    void initTamsel();
    void loadTamsel();
    void showFullAd();

private:
    CommanBridge() = default;
    void closeReviewPopUp();
    void rememberReviewAnswered();
};
