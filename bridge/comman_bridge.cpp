// The bridge's host calls and the hand-over to the ad layer.
#include "bridge/comman_bridge.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/host_calls.h"

namespace {

constexpr char kVoidSig[] = "()V";
constexpr char kBoolSig[] = "()Z";
constexpr char kStringSig[] = "(Ljava/lang/String;)V";
constexpr float kReviewCloseSeconds = 0.3f;
constexpr char kRatePopupName[] = "RatePopup";

CommanBridge::AdLayer& adLayer() {
    static CommanBridge::AdLayer layer;
    return layer;
}

sp::HostCalls* host() { return sp::Engine::current().host(); }

void callVoid(const char* method) {
    if (sp::HostCalls* h = host()) h->callVoid(method, kVoidSig);
}

void toAdLayer(const std::function<void()>& fn, const char* what) {
    if (fn) {
        fn();
        return;
    }
    sp::logOnce(std::string("no-ad-layer-") + what, "Bridge: no ad layer attached; %s skipped", what);
}

}  // namespace

CommanBridge* CommanBridge::getInstance() {
    static CommanBridge* instance = new CommanBridge();  // lives as long as the process
    return instance;
}

void CommanBridge::setAdLayer(AdLayer layer) { adLayer() = std::move(layer); }

void CommanBridge::volumeOff() {
    if (sp::Audio* a = sp::Engine::current().audio()) {
        a->setMusicVolume(0);
        a->setEffectsVolume(0);
    }
}

void CommanBridge::volumeOn() {
    if (!isMusicOn) return;
    if (sp::Audio* a = sp::Engine::current().audio()) {
        a->setMusicVolume(sp_app::kMusicOnVolume);
        a->setEffectsVolume(sp_app::kEffectsOnVolume);
    }
}

void CommanBridge::openShareSheet(const char* path) {
    if (sp::HostCalls* h = host()) h->callVoidWithString("sharePhoto", kStringSig, path ? path : "");
}

void CommanBridge::shareDone() { isShareRunning = false; }

void CommanBridge::showExitDialog() { callVoid("showExitPop"); }

void CommanBridge::showLoadingBar() { callVoid("showLoadingBar"); }

void CommanBridge::hideLoadingBar() { callVoid("hideLoadingBar"); }

bool CommanBridge::isInternetConnected() {
    sp::HostCalls* h = host();
    return h && h->callBool("isConnected", kBoolSig).value;
}

void CommanBridge::initTamsel() { toAdLayer(adLayer().initTamsel, "initTamsel"); }
void CommanBridge::loadTamsel() { toAdLayer(adLayer().loadTamsel, "loadTamsel"); }
void CommanBridge::showFullAd() { toAdLayer(adLayer().showFullAd, "showFullAd"); }

void CommanBridge::Remove_ReviewPopUP() {
    sp::Scene* scene = sp::Engine::current().director().getRunningScene();
    if (!scene) {
        isReviewRunning = false;
        return;
    }
    scene->runAction(sp::Sequence::create(
        {sp::DelayTime::create(kReviewCloseSeconds), sp::CallFunc::create([] { isReviewRunning = false; })}));
    scene->removeChildByName(kRatePopupName, true);
}
