// The host's AppLovin and StartApp methods over the simulated networks, as the headless game has them.
#include "engine/ads/simulated_ads.h"

#include <fstream>

#include "bridge/host_natives.h"
#include "engine/host/host_natives.h"
#include "main/game_wiring.h"
#include "tests/bridge/bridge_fixture.h"

namespace {

// Runs the host's ad methods against simulated networks whose fills are governed by a small rules
// file. A call goes to the recording host, which notes it and lets the simulation answer; steps()
// then moves simulation and game on together. Fills, failures and rewards come back as host
// natives, so they reach the store and the ad layer through the main queue, on a later frame than
// the event itself.
std::string writeRules(const sp::test::TempDir& dir, const std::string& rules) {
    const std::string path = dir.path() + "ads.txt";
    // The temporary stream is destroyed at the end of this statement, so the rules are written out
    // before the path is handed to the simulation.
    std::ofstream(path) << rules;
    return path;
}

class SimulatedHostAdsTest : public BridgeTest {
protected:
    // defineOn gives the recording host the simulated methods, so a call is both answered by the
    // simulation and recorded. The natives are installed for the reports that come back.
    SimulatedHostAdsTest() {
        sp_bridge::installHostNatives();
        simulated.host().defineOn(host);
        engine.setHost(&host);
        simulated.host().start();
    }
    ~SimulatedHostAdsTest() override { sp::clearHostNatives(); }

    void steps(double s) {
        // One simulation update goes with each frame. Adding 0.5 before the cast rounds to the
        // nearest frame: 1.2 s gives 72.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            simulated.update();
            frames(1);
        }
    }
    bool callBool(const char* method) { return host.callBool(method, "()Z").value; }
    void callVoid(const char* method) { host.callVoid(method, "()V"); }

    sp::SimulatedAds simulated{engine, writeRules(dir, "UNITY * none\nSTARTAPP banner none\n"),
                               sp_main::simulatedAdsSetup()};
};

TEST_F(SimulatedHostAdsTest, ABannerLoadShowsItWhenItFillsAndReportsItsHeightThroughTheNative) {
    callVoid("appLovinBannerLoad");
    steps(0.5);
    EXPECT_FLOAT_EQ(simulated.simulation().bannerStripHeight(), 0.0f);
    // By now 1.1 s have passed; the fill came after the first half second.
    steps(0.6);
    EXPECT_FLOAT_EQ(simulated.simulation().bannerStripHeight(), 100.0f);
    steps(0.1);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f - 100.0f / kWindowHeight) << "resetviewscale(100)";
    callVoid("appLovinBannerUnLoad");
    EXPECT_FLOAT_EQ(simulated.simulation().bannerStripHeight(), 0.0f);
    // The strip disappeared at once, but the change of scale travels through the queue and needs a
    // frame.
    steps(0.1);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f) << "resetviewscale1";
    EXPECT_EQ(host.count("appLovinBannerLoad"), 1) << "the recording host saw the call";
}

TEST_F(SimulatedHostAdsTest, ABannerThatDoesNotFillReportsFailedToLoadBanner) {
    store.setInt("bannerAdSequence_counter", 2);
    store.setString("bannerAdSequence_1", "STARTAPP");
    store.setString("bannerAdSequence_2", "APPLOVIN");
    ads().showBannerAds();
    EXPECT_EQ(host.count("startAppBannerLoad"), 1);
    // The rules let no StartApp banner fill; 1.2 s is long enough for the load to fail and the
    // failure to be delivered.
    steps(1.2);
    EXPECT_EQ(host.count("appLovinBannerLoad"), 1) << "the ad layer tried the next network";
}

TEST_F(SimulatedHostAdsTest, ANetworksSdkStartsWhenFirstReachedSoItsPreloadsCarryTheTreatment) {
    std::vector<std::string> asked;
    simulated.simulation().addObserver([&](const sp::AdEvent& e) {
        if (e.op == sp::AdOp::Cache) asked.push_back(e.network + " " + e.placement + (e.childDirected ? " child" : " any"));
    });
    steps(2.0);
    EXPECT_TRUE(asked.empty()) << "no SDK loads before the game reaches it";
    host.callVoidWithString("setAppLovinChildDirected", "(Ljava/lang/String;)V", "G");
    EXPECT_EQ(simulated.simulation().treatmentOf("APPLOVIN").maxAdContentRating, "G");
    // No time is stepped between the two calls, so the requests are made inside them: the first
    // contact with a network preloads its interstitial and rewarded ads, and the banner follows.
    callVoid("startAppBannerLoad");  // StartApp was told nothing
    EXPECT_EQ(asked, (std::vector<std::string>{"APPLOVIN interstitial child", "APPLOVIN rewarded child",
                                                "STARTAPP interstitial any", "STARTAPP rewarded any",
                                                "STARTAPP banner any"}));
}

TEST_F(SimulatedHostAdsTest, FullScreenAdsAnswerTrueOnlyWhenLoadedAndARewardedOnePaysWhenClosed) {
    EXPECT_FALSE(callBool("showApplovinFullAd")) << "still loading";
    steps(1.1);
    EXPECT_TRUE(callBool("showApplovinFullAd"));
    EXPECT_TRUE(host.events().back().result.value) << "recorded with the answer given";
    EXPECT_FALSE(callBool("showStartAppFullAd")) << "one full-screen ad at a time";
    steps(5.0);
    ASSERT_TRUE(simulated.simulation().closeFullScreen());

    ads().showRewardAd();  // UNITY never fills: AppLovin's rewarded ad
    ASSERT_TRUE(simulated.simulation().fullScreen());
    EXPECT_EQ(simulated.simulation().fullScreen()->network, "APPLOVIN");
    steps(5.0);
    ASSERT_TRUE(simulated.simulation().closeFullScreen());
    // The reward is reported through a queued native, so closing the ad alone leaves the result at
    // 0.
    EXPECT_EQ(ads().rewardResult(), 0);
    steps(0.1);
    EXPECT_EQ(ads().rewardResult(), 1) << "rewardAdSuccessCallback";

    host.removeMethod("showStartAppFullAd");
    EXPECT_FALSE(callBool("showStartAppFullAd"));
    EXPECT_FALSE(host.events().back().result.found) << "a method the host lacks stays missing";
}

}  // namespace
