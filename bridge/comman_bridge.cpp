// The bridge: host calls, the rate-us flow with its store page and review mail, and the hand-over to
// the ad layer.
#include "bridge/comman_bridge.h"

#include "app/game_app.h"
#include "app/game_services.h"
#include "app/globals.h"
#include "app/parental_gate.h"
#include "app/settings_keys.h"
#include "bridge/ad_network.h"
#include "bridge/mailto.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/host/url_opener.h"
#include "engine/storage/settings_store.h"
#include "sugarplum_build_settings.h"

namespace {

constexpr char kVoidSignature[] = "()V";
constexpr char kBoolSignature[] = "()Z";
constexpr char kStringSignature[] = "(Ljava/lang/String;)V";
constexpr int kReviewOpen = 0;
// Any stored value other than 0 blocks both the popup here and the ad layer's review turn.
constexpr int kReviewAnswered = 1;

sp::HostCalls* host() { return sp::Engine::current().host(); }

void callVoid(const char* method) {
    if (sp::HostCalls* h = host()) h->callVoid(method, kVoidSignature);
}

// The ad layer, with the review turn of its interstitial requests answered by the rate popup.
AdNetwork* ads() {
    AdNetwork* ads = AdNetwork::getInstance();
    // Set on each access, so an ad layer created anew after destroyInstance() also gets its offer.
    ads->setReviewOffer([] { CommanBridge::getInstance()->showReviewPopUp(); });
    return ads;
}

const sp_app::AdLayerCalls& adLayerStandIns() { return sp_app::services().adLayer; }

// False covers both a missing service and a failed opening; callers then leave the popup and the
// stored answer alone.
bool openUrl(const std::string& url) {
    sp::UrlOpener* urls = sp::Engine::current().urls();
    if (!urls) {
        sp::logOnce("bridge-no-urls", "Bridge: no open-URL service attached; %s not opened", url.c_str());
        return false;
    }
    return urls->openUrl(url);
}

}  // namespace

CommanBridge* CommanBridge::getInstance() {
    static CommanBridge* instance = [] {
        auto* bridge = new CommanBridge();  // lives as long as the process
        bridge->init();
        return bridge;
    }();
    return instance;
}

// --- volume ---

void CommanBridge::volumeOff() {
    if (sp::Audio* a = sp::Engine::current().audio()) {
        a->setMusicVolume(0);
        a->setEffectsVolume(0);
    }
}

void CommanBridge::volumeOn() {
    // The music flag governs both volumes: while it is off, effects are not turned up either.
    if (!isMusicOn) return;
    if (sp::Audio* a = sp::Engine::current().audio()) {
        a->setMusicVolume(sp_app::kMusicOnVolume);
        a->setEffectsVolume(sp_app::kEffectsOnVolume);
    }
}

// --- rate us ---

void CommanBridge::showReviewPopUp() {
    sp::Engine& engine = sp::Engine::current();
    sp::SettingsStore* store = engine.store();
    if (!store || store->getInt(sp_app::key::kIsReviewCancle) != kReviewOpen || !isInternetConnected()) return;
    sp::Scene* scene = engine.director().getRunningScene();
    // The name serves as the guard against a second popup on the same scene.
    if (!scene || scene->getChildByName(kRatePopupName)) return;
    if (!sp_app::services().reviewPopup) {
        sp::logOnce("bridge-no-popup", "Bridge: no rate popup wired in; the review turn shows nothing");
        return;
    }
    // The popup asks for stars: with the parental gate on, a grown-up answers first, never the child.
    sp_app::throughParentalGate(sp_app::kGateForRate, [] {
        // Looked up again, because the gate may be answered later, when another scene is running
        // or a popup is already up.
        sp::Scene* running = sp::Engine::current().director().getRunningScene();
        if (!running || running->getChildByName(kRatePopupName)) return;
        if (sp::Node* popup = sp_app::services().reviewPopup()) running->addChild(popup, kRatePopupZ, kRatePopupName);
    });
}

void CommanBridge::closeReviewPopUp() {
    sp::Scene* scene = sp::Engine::current().director().getRunningScene();
    if (!scene) {
        // Without a scene there is nothing to run the delay on, so the flag is cleared at once.
        isReviewRunning = false;
        return;
    }
    // The delay runs on the scene because the popup is removed just below, and its own actions
    // would end with it. The flag stays set for kReviewCloseSeconds after the popup has gone.
    scene->runAction(sp::Sequence::create(
        {sp::DelayTime::create(kReviewCloseSeconds), sp::CallFunc::create([] { isReviewRunning = false; })}));
    scene->removeChildByName(kRatePopupName, true);
}

void CommanBridge::rememberReviewAnswered() {
    if (sp::SettingsStore* store = sp::Engine::current().store())
        store->setInt(sp_app::key::kIsReviewCancle, kReviewAnswered);
}

void CommanBridge::Remove_ReviewPopUP() { closeReviewPopUp(); }

void CommanBridge::giveRate() {
    // Closing and remembering wait for a successful opening, so a failed attempt can be repeated
    // from the same popup.
    if (!openUrl(sp::build::kStoreUrl)) return;
    closeReviewPopUp();
    rememberReviewAnswered();
}

void CommanBridge::contactUs() {
    const std::string mail = sp_bridge::mailtoUrl(sp::build::kSupportEmail,
                                                  std::string(sp::build::kAppTitle) + " Review", kReviewMailBody);
    // The store page is tried only when the mail cannot be opened; if either opens, the review
    // counts as answered.
    if (!openUrl(mail) && !openUrl(sp::build::kStoreUrl)) return;
    closeReviewPopUp();
    rememberReviewAnswered();
}

// --- sharing and host dialogs ---

void CommanBridge::openShareSheet(const char* path) {
    sp::HostCalls* h = host();
    // A null path reaches the host as an empty string.
    const sp::HostCallResult r = h ? h->callVoidWithString("sharePhoto", kStringSignature, path ? path : "")
                                   : sp::HostCallResult{};
    // A share sheet that never opened never reports back; without this the share button stays dead.
    if (!r.found || r.threw) {
        sp::log("Share sheet could not be opened; share cancelled");
        hideLoadingBar();
        isShareRunning = false;
    }
}

// Ends a share that did open; openShareSheet() clears the flag itself only when the host call
// fails.
void CommanBridge::shareDone() { isShareRunning = false; }

void CommanBridge::showExitDialog() { callVoid("showExitPop"); }

void CommanBridge::showLoadingBar() { callVoid("showLoadingBar"); }

void CommanBridge::hideLoadingBar() { callVoid("hideLoadingBar"); }

bool CommanBridge::isInternetConnected() {
    sp::HostCalls* h = host();
    // No host counts as offline, which also keeps the rate popup away.
    return h && h->callBool("isConnected", kBoolSignature).value;
}

// --- the ad layer ---

void CommanBridge::initTamsel() {
    if (const auto& fn = adLayerStandIns().initTamsel) return fn();
    ads()->initTamsel();
}

void CommanBridge::loadTamsel() {
    if (const auto& fn = adLayerStandIns().loadTamsel) return fn();
    ads()->loadTamsel();
}

void CommanBridge::showFullAd() {
    if (const auto& fn = adLayerStandIns().showFullAd) return fn();
    // The interval and review turn are applied inside, so this may show no ad, or the rate popup
    // instead.
    ads()->showFullAd();
}
