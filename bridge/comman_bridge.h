// The one way the screens reach the host activity and the ad layer.
//
//   CommanBridge::getInstance()->showExitDialog();            // host "showExitPop"
//   CommanBridge::getInstance()->openShareSheet(path.c_str()); // host "sharePhoto"
//   CommanBridge::getInstance()->showFullAd();                 // the ad layer's interstitial request
//   CommanBridge::setAdLayer({init, load, fullAd});            // the ad layer plugs itself in
//
// Host calls go through the engine's host interface; a method the host lacks is skipped.
#pragma once

#include <functional>

class CommanBridge {
public:
    static CommanBridge* getInstance();

    // Volume switches the host triggers.
    void volumeOff();
    void volumeOn();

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

    // Closes the rate-us popup: the popup node goes at once, isReviewRunning 0.3 s later.
    void Remove_ReviewPopUP();

    struct AdLayer {
        std::function<void()> initTamsel, loadTamsel, showFullAd;
    };
    static void setAdLayer(AdLayer layer);

private:
    CommanBridge() = default;
};
