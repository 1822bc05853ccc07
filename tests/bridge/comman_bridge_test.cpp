// The bridge: the rate-us flow (store page, review mail, closing), host calls and volumes.
#include "bridge/comman_bridge.h"

#include <map>

#include "bridge/mailto.h"
#include "sugarplum_build_settings.h"
#include "tests/bridge/bridge_fixture.h"

namespace {

using List = std::vector<std::string>;

// Opens an address when its scheme is listed as working.
class SchemeUrls final : public sp::UrlOpener {
public:
    std::map<std::string, bool> opens;  // "mailto" / "https" -> answer
    List asked;

private:
    bool open(const std::string& url) override {
        asked.push_back(url);
        // The part before the first colon is the key, so "mailto:help@..." looks up "mailto". The
        // lookup adds a scheme that is not listed with the value false, which means it does not
        // open.
        return opens[url.substr(0, url.find(':'))];
    }
};

// Replaces the real popup with a plain node, so these tests cover the bridge without the popup's
// own screen code. The node comes without a name or order, so finding it as "RatePopup" shows that
// the bridge set the name.
class CommanBridgeTest : public BridgeTest {
protected:
    CommanBridgeTest() { sp_app::services().reviewPopup = [] { return sp::Node::create(); }; }

    CommanBridge& bridge() { return *CommanBridge::getInstance(); }
    // Looks the popup up in the running scene on each call instead of keeping a pointer, because
    // closing removes the node.
    sp::Node* popup() { return engine.director().getRunningScene()->getChildByName("RatePopup"); }
    void openPopup() {
        bridge().showReviewPopUp();
        ASSERT_NE(popup(), nullptr);
        isReviewRunning = true;  // what the popup's own init does
    }
    // Builds the expected address by hand, with the spaces of the fixed words already written as
    // %20, so the comparison does not lean on the function that makes the real one.
    static std::string reviewMail() {
        return std::string("mailto:") + sp::build::kSupportEmail + "?subject=" + sp::build::kAppTitle +
               "%20Review&body=Write%20us%20your%20valuable%20review";
    }
};

TEST_F(CommanBridgeTest, RatingOrWritingOpensTheStoreOrAMailAndIsRememberedOnlyWhenSomethingOpened) {
    const std::string store = sp::build::kStoreUrl;
    struct Case {
        const char* what;
        bool contact;
        bool mailOpens, storeOpens;
        List asked;
        bool closed;
    } cases[] = {
        {"rate, store opens", false, false, true, {store}, true},
        {"rate, store fails", false, true, false, {store}, false},
        {"contact, mail opens", true, true, false, {reviewMail()}, true},
        {"contact, mail fails, store opens", true, false, true, {reviewMail(), store}, true},
        {"contact, neither opens", true, false, false, {reviewMail(), store}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that succeeds stores 1 here, and then the popup is not offered any more. Without
        // this line the case after it would fail in openPopup.
        this->store.setInt("isReviewCancle", 0);
        SchemeUrls schemes;
        schemes.opens = {{"mailto", c.mailOpens}, {"https", c.storeOpens}};
        engine.setUrls(&schemes);
        openPopup();
        if (c.contact) {
            bridge().contactUs();
        } else {
            bridge().giveRate();
        }
        EXPECT_EQ(schemes.asked, c.asked);
        EXPECT_EQ(popup() == nullptr, c.closed);
        EXPECT_EQ(this->store.getInt("isReviewCancle"), c.closed ? 1 : 0);
        // 0.4 s is 24 frames, long enough for the delayed clearing of the flag. When nothing
        // opened, the flag must still be set after that time.
        seconds(0.4);
        EXPECT_EQ(isReviewRunning, !c.closed);
        // Cases in which nothing opened leave their popup in the scene, and it would stand in the
        // way of the next one.
        engine.director().getRunningScene()->removeChildByName("RatePopup");
        // The engine was given the address of an opener that ends with this loop round, so the
        // fixture's own is put back first.
        engine.setUrls(&urls);
    }
}

TEST_F(CommanBridgeTest, ThePopupIsOfferedOnlyOnlineAndUntilAnswered) {
    struct Case {
        int answered;
        bool online;
        bool shown;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answered) + (c.online ? " online" : " offline"));
        store.setInt("isReviewCancle", c.answered);
        host.setAnswer("isConnected", c.online);
        bridge().showReviewPopUp();
        sp::Node* p = popup();
        EXPECT_EQ(p != nullptr, c.shown);
        if (p) {
            EXPECT_EQ(p->getLocalZOrder(), 5000);
        }
        engine.director().getRunningScene()->removeChildByName("RatePopup");
    }
    // The answer is set back to 0 as well, so the missing host method is the only thing left that
    // can keep the popup away.
    host.removeMethod("isConnected");
    store.setInt("isReviewCancle", 0);
    bridge().showReviewPopUp();
    EXPECT_EQ(popup(), nullptr) << "a host without isConnected counts as offline";
}

TEST_F(CommanBridgeTest, OnePopupAtATime) {
    bridge().showReviewPopUp();
    bridge().showReviewPopUp();
    int popups = 0;
    // The comparison gives 1 or 0, so the sum is the number of children with that name. A lookup
    // by name would stop at the first and miss a second popup.
    for (sp::Node* child : engine.director().getRunningScene()->getChildren()) popups += child->getName() == "RatePopup";
    EXPECT_EQ(popups, 1);
}

TEST_F(CommanBridgeTest, ClosingRemovesThePopupAtOnceAndClearsTheFlagAThirdOfASecondLater) {
    openPopup();
    bridge().Remove_ReviewPopUP();
    EXPECT_EQ(popup(), nullptr);
    // The node is gone but the flag stays up for a moment, so code that reads it still sees a
    // review under way. It is set after 17 frames and clear after 19, at 0.317 s.
    EXPECT_TRUE(isReviewRunning);
    frames(17);  // 0.283 s
    EXPECT_TRUE(isReviewRunning);
    frames(2);
    EXPECT_FALSE(isReviewRunning);
    EXPECT_EQ(store.getInt("isReviewCancle"), 0) << "closing is not an answer";
}

TEST_F(CommanBridgeTest, ReviewMailIsAValidMailtoAddress) {
    // Characters with a meaning of their own in an address must be escaped: a bare "&" in the
    // subject would start a new field and "#" would end the query. The "@" between name and host
    // stays as it is, but a "+" in the name becomes %2B. Text is escaped byte by byte, so the two
    // UTF-8 bytes of "é" become %C3%A9.
    struct Case {
        const char* to;
        const char* subject;
        const char* body;
        const char* url;
    } cases[] = {
        {"help@sugarplum.example", "Sugarplum Review", "Write us your valuable review",
         "mailto:help@sugarplum.example?subject=Sugarplum%20Review&body=Write%20us%20your%20valuable%20review"},
        {"kids+review@x.example", "a&b=c?d#e", "100% sweet",
         "mailto:kids%2Breview@x.example?subject=a%26b%3Dc%3Fd%23e&body=100%25%20sweet"},
        {"help@x.example", "Zuckerpflaume Caf\xc3\xa9", "line\nbreak",
         "mailto:help@x.example?subject=Zuckerpflaume%20Caf%C3%A9&body=line%0Abreak"},
    };
    for (const Case& c : cases) EXPECT_EQ(sp_bridge::mailtoUrl(c.to, c.subject, c.body), c.url);
}

TEST_F(CommanBridgeTest, VolumeSwitchesOfTheHost) {
    bridge().volumeOff();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    // volumeOn goes by this flag for both volumes. With it false they stay at 0, and with it true
    // both go to 0.6.
    isMusicOn = false;
    bridge().volumeOn();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f) << "music off: the effects stay silent too";
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    isMusicOn = true;
    bridge().volumeOn();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.6f);
}

TEST_F(CommanBridgeTest, HostDialogsShareSheetAndNetworkTest) {
    bridge().showExitDialog();
    bridge().showLoadingBar();
    bridge().openShareSheet("/data/Saved_Image.png");
    // The list is compared before the connection test below, which would add an "isConnected=true"
    // entry to it.
    EXPECT_EQ(hostCalls(), (List{"showExitPop", "showLoadingBar", "sharePhoto"}));
    EXPECT_EQ(host.events().back().call.argument, "/data/Saved_Image.png");
    isShareRunning = true;
    bridge().shareDone();
    EXPECT_FALSE(isShareRunning);
    EXPECT_TRUE(bridge().isInternetConnected());
    host.setAnswer("isConnected", false);
    EXPECT_FALSE(bridge().isInternetConnected());
    host.removeMethod("showExitPop");
    bridge().showExitDialog();
    // A call to a method the host lacks is still recorded, with "found" false, so the test can see
    // that it was tried.
    EXPECT_FALSE(host.events().back().result.found) << "skipped, nothing else happens";
}

TEST_F(CommanBridgeTest, AShareSheetTheHostCannotOpenFreesTheShareButton) {
    isShareRunning = true;
    bridge().openShareSheet("/data/Saved_Image.png");
    EXPECT_TRUE(isShareRunning) << "opened: the host reports the end";
    // With no share sheet open, the host would have no end to report and the flag would stay set.
    // openShareSheet therefore clears it itself, and takes down the loading bar that would
    // otherwise remain on screen.
    host.removeMethod("sharePhoto");
    bridge().openShareSheet("/data/Saved_Image.png");
    EXPECT_FALSE(isShareRunning);
    EXPECT_EQ(host.events().back().call.method, "hideLoadingBar");
}

TEST_F(CommanBridgeTest, TheAdLayerStartsThroughTheBridgeAndItsReviewTurnShowsThePopup) {
    bridge().initTamsel();
    bridge().loadTamsel();
    EXPECT_EQ(plugins.count("push.start()"), 1);
    EXPECT_EQ(plugins.count("adMob.cache(home)"), 1);
    // No plug-in is made ready here. The first two requests must not bring up the popup, and the
    // third one does.
    for (int i = 0; i < 2; ++i) bridge().showFullAd();
    EXPECT_EQ(popup(), nullptr);
    bridge().showFullAd();
    EXPECT_NE(popup(), nullptr) << "the third request that passes the interval";
}

}  // namespace
