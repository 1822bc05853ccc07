// Ad mediation: waterfalls, the interstitial interval and review turn, reward results, banner space.
#include "bridge/ad_network.h"

#include <cmath>
#include <limits>

#include "bridge/ad_sequences.h"
#include "engine/core/log.h"
#include "tests/bridge/bridge_fixture.h"

namespace {

using List = std::vector<std::string>;

// Drives the ad layer with recording plug-ins, a recording host and a virtual clock, then checks
// the recorded calls, the stored scale ratio and the scene. A test first puts lists, intervals and
// answers in place, because the layer loads its settings when it is first used. Requests then walk
// a list of network names until one serves, and listener callbacks move a banner or a reward on.
// Tests that need a second start destroy the instance, reset the shared globals and store new
// lists before asking for the layer again.
class AdNetworkTest : public BridgeTest {
protected:
    // Stores a list before the ad layer loads it.
    void storeSequence(const char* name, const List& entries) {
        // The counter holds the list's length and entries are numbered from 1: {"ADMOB",
        // "STARTAPP"} stores a counter of 2 and entries 1 and 2. Loading goes by the counter, so
        // it has to match the entries written.
        store.setInt(sp_bridge::adSequenceCounterKey(name), static_cast<int>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
            store.setString(sp_bridge::adSequenceEntryKey(name, static_cast<int>(i) + 1), entries[i]);
    }
    // The plug-in calls that act (shows, caches, hides), leaving out the questions asked.
    List pluginActions() const {
        // Filters by the method part of the recorded text, so "adMob.isAvailable(home)" is dropped
        // while "adMob.cache(home)" and "adMob.show(home)" stay in call order.
        List out;
        for (const std::string& c : plugins.calls()) {
            if (c.find(".isAvailable(") == std::string::npos && c.find(".isReady(") == std::string::npos &&
                c.find(".bannerHeight(") == std::string::npos)
                out.push_back(c);
        }
        return out;
    }
    void advanceClock(double s) { engine.virtualClock()->advance(s); }
    // Rounded down to whole seconds so that it can be compared with lastInterstitialTime().
    int64_t nowSeconds() { return static_cast<int64_t>(std::floor(engine.clock().seconds())); }
    float storedRatio() { return store.getFloat("AdScaleRatio"); }
};

// --- start and the default sequences ---

TEST_F(AdNetworkTest, StartingRunsThePushServiceThenAdMobThenUnityAndLoadingCachesThenAsksForABanner) {
    ads().initTamsel();
    ads().loadTamsel();
    // One list checks the order across plug-ins: the child-directed requests come before any
    // start(), and AdMob gets its listener before its first cache, so no load result can arrive
    // unheard.
    EXPECT_EQ(plugins.calls(),
              (List{"adMob.requestChildDirected(G)", "unityAds.requestChildDirected(G)", "push.start()", "adMob.start()",
                    "unityAds.start()", "adMob.setListener(listener)", "adMob.cache(gameover)", "adMob.cache(home)",
                    "adMob.cache(rewarded)", "unityAds.setListener(listener)"}));
    EXPECT_EQ(hostCalls(), (List{"setAppLovinChildDirected", "setStartAppChildDirected", "appLovinBannerLoad"}))
        << "the default banner list starts with AppLovin";
    // Clearing leaves just the calls caused by the failure report, which moves the banner attempt
    // from AppLovin to the list's second entry.
    plugins.clearCalls();
    ads().failedToLoadBanner();
    EXPECT_EQ(plugins.calls(), (List{"adMob.isAvailable(home)", "adMob.cache(home)"})) << "then AdMob";
    // The home placement was not available, so it was cached and the banner stays pending until
    // AdMob reports a result for it.
    EXPECT_TRUE(ads().bannerPending());
}

TEST_F(AdNetworkTest, ChildDirectedAdsAreAskedOfEveryNetworkBeforeAnyStartsOnlyWhenSwitchedOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        // A new instance is needed for each round, since the requests are made while the layer
        // starts. Both recorders are cleared so that the second round does not see the first one's
        // calls.
        AdNetwork::destroyInstance();
        plugins.clearCalls();
        host.clearEvents();
        sp_app::services().childDirectedAds = on;
        ads().initTamsel();
        const List asked = on ? List{"adMob.requestChildDirected(G)", "unityAds.requestChildDirected(G)"} : List{};
        // Compares just as many leading calls as were expected, which proves that the requests
        // come ahead of everything else. With the switch off this compares two empty lists, so the
        // count on the next line is what shows that AdMob was not asked.
        EXPECT_EQ(List(plugins.calls().begin(), plugins.calls().begin() + long(asked.size())), asked);
        EXPECT_EQ(plugins.count("adMob.requestChildDirected(G)"), on ? 1 : 0);
        EXPECT_EQ(hostCalls(), (on ? List{"setAppLovinChildDirected", "setStartAppChildDirected"} : List{}));
        for (const sp::HostCallEvent& e : host.events()) {
            // JNI notation for a host method that takes one String and returns nothing; the rating
            // is that single argument.
            EXPECT_EQ(e.call.signature, "(Ljava/lang/String;)V");
            EXPECT_EQ(e.call.argument, "G");
        }
    }
}

TEST_F(AdNetworkTest, DefaultInterstitialAndRewardedOrderIsUnityThenAppLovinThenAdMob) {
    ads().showFullAd();
    // Nothing is ready here, so the request passes through the whole list and the recorded
    // questions show its order. An interstitial request that finds AdMob empty does not cache,
    // whereas the rewarded request below caches its placement for a later try.
    EXPECT_EQ(plugins.calls(), (List{"unityAds.isReady(video)", "adMob.isAvailable(gameover)"}));
    EXPECT_EQ(hostCalls(), (List{"showApplovinFullAd=false"}));
    plugins.clearCalls();
    host.clearEvents();
    ads().showRewardAd();
    EXPECT_EQ(plugins.calls(),
              (List{"unityAds.isReady(rewardedVideo)", "adMob.isAvailable(rewarded)", "adMob.cache(rewarded)"}));
    EXPECT_EQ(hostCalls(), (List{"showApplovinRewardAd=false"}));
}

// --- interstitials ---

TEST_F(AdNetworkTest, EachInterstitialNetworkServesInTurnAndAMissingHostMethodCannotServe) {
    struct Case {
        const char* what;
        List sequence;
        // What each network answers in this row. appLovinMissing removes the host method itself,
        // so in that row appLovin = true has no effect and AdMob gets the turn.
        bool unityReady, appLovin, startApp, adMobAvailable, appLovinMissing;
        List actions;
        List host;
        // Whether some network took the request. Only then may the time of the last interstitial
        // move.
        bool served;
    } cases[] = {
        {"Unity first", {"UNITY", "APPLOVIN", "ADMOB"}, true, true, false, true, false, {"unityAds.show(video)"}, {}, true},
        {"AppLovin second", {"UNITY", "APPLOVIN", "ADMOB"}, false, true, false, true, false, {}, {"showApplovinFullAd=true"}, true},
        {"AdMob last", {"UNITY", "APPLOVIN", "ADMOB"}, false, false, false, true, false, {"adMob.show(gameover)"},
         {"showApplovinFullAd=false"}, true},
        {"StartApp", {"STARTAPP", "ADMOB"}, false, false, true, true, false, {}, {"showStartAppFullAd=true"}, true},
        {"AppLovin missing", {"APPLOVIN", "ADMOB"}, false, true, false, true, true, {"adMob.show(gameover)"},
         {"showApplovinFullAd=false (missing)"}, true},
        {"nobody", {"UNITY", "APPLOVIN", "ADMOB"}, false, false, false, false, false, {}, {"showApplovinFullAd=false"}, false},
        {"an empty name ends it", {"", "ADMOB"}, false, false, false, true, false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdNetwork::destroyInstance();
        // The loaded lists are globals that outlive the instance, so they are reset before the
        // row's own list is stored.
        sp_app::resetSharedGlobals();
        CurscreenSize = {640, kWindowHeight};
        // Marks the rate popup as answered, so a review turn cannot take the request away from the
        // networks.
        store.setInt("isReviewCancle", 1);
        storeSequence("intertialAdSequence", c.sequence);
        sp::RecordingAdPlugins rec;
        // The recorder has to be in place before ads() builds the new instance below. A new one
        // per row also starts with no calls and no readiness left from the row before.
        sp_app::services().adPlugins = rec.plugins();
        rec.setReady("video", c.unityReady);
        rec.setAvailable("gameover", c.adMobAvailable);
        host.setAnswer("showApplovinFullAd", c.appLovin);
        host.setAnswer("showStartAppFullAd", c.startApp);
        // Points at whichever host receives this row's calls, so the check below reads the right
        // recording.
        sp::RecordingHostCalls* h = &host;
        sp::RecordingHostCalls withMissing;
        if (c.appLovinMissing) {
            withMissing.removeMethod("showApplovinFullAd");
            engine.setHost(&withMissing);
            h = &withMissing;
        }
        host.clearEvents();
        // Read from the new instance before the request, so an unserved row can show that the time
        // did not change.
        const int64_t before = ads().lastInterstitialTime();
        ads().showFullAd();
        List actions;
        for (const std::string& call : rec.calls())
            if (call.find(".show(") != std::string::npos) actions.push_back(call);
        EXPECT_EQ(actions, c.actions);
        List hostSeen;
        // A call to a removed method is still recorded, with found = false and a false result. The
        // text therefore tells "refused" from "missing", although both send the request on to the
        // next network.
        for (const sp::HostCallEvent& e : h->events())
            hostSeen.push_back(e.call.method + (e.result.value ? "=true" : "=false") + (e.result.found ? "" : " (missing)"));
        EXPECT_EQ(hostSeen, c.host);
        EXPECT_EQ(ads().lastInterstitialTime(), c.served ? nowSeconds() : before);
        // withMissing and rec are locals of this round. The shared host and plug-ins go back in
        // place, and the instance goes away, before the two are destroyed; otherwise the engine
        // and the services would keep pointers to dead objects.
        engine.setHost(&host);
        AdNetwork::destroyInstance();
        sp_app::services().adPlugins = plugins.plugins();
    }
}

TEST_F(AdNetworkTest, InterstitialsAreHeldBackForTheIntervalFromTheLastServedOne) {
    // Without this the third request that passes the interval would be a review turn and ask no
    // network, which would upset the counts below.
    store.setInt("isReviewCancle", 1);
    plugins.setReady("video", true);
    // Unity is first in the default list, so its readiness question is asked once for each request
    // that passes the interval and not at all for one held back.
    const auto asked = [&] { return plugins.count("unityAds.isReady(video)"); };
    ads().showFullAd();
    EXPECT_EQ(asked(), 1) << "the first request after start is not held back";
    EXPECT_EQ(plugins.count("unityAds.show(video)"), 1);
    advanceClock(34);
    ads().showFullAd();
    EXPECT_EQ(asked(), 1) << "within 35 s: dropped, not queued";
    // The limit itself passes: 34 s after the last one is held back, 34 + 1 = 35 s is not.
    advanceClock(1);
    ads().showFullAd();
    EXPECT_EQ(plugins.count("unityAds.show(video)"), 2) << "35 s after the last one";

    // With Unity not ready nobody serves. The last served ad stays the one at 35 s, so the request
    // at 70 s and the one at 71 s both pass and ask Unity, making four questions.
    plugins.setReady("video", false);
    advanceClock(35);
    ads().showFullAd();
    EXPECT_EQ(asked(), 3);
    advanceClock(1);
    ads().showFullAd();
    EXPECT_EQ(asked(), 4) << "a request nobody served does not restart the interval";
}

TEST_F(AdNetworkTest, AStoredIntervalIsUsed) {
    // Stored before the first ads() call, as the interval is loaded at start. With 5 in place of
    // 35, the request at 4 s is dropped and the one at 5 s is served.
    store.setInt("AD_SHOW_COUNTER", 5);
    store.setInt("isReviewCancle", 1);
    plugins.setReady("video", true);
    ads().showFullAd();
    advanceClock(4);
    ads().showFullAd();
    advanceClock(1);
    ads().showFullAd();
    EXPECT_EQ(plugins.count("unityAds.show(video)"), 2);
}

TEST_F(AdNetworkTest, TheRatePopupAnswersTheThirdRequestThatPassesTheIntervalAndEveryNinthAfter) {
    std::vector<int> offeredAt;
    int request = 0;
    // Captures the loop variable by reference, so each offer notes the number of the request that
    // caused it.
    ads().setReviewOffer([&] { offeredAt.push_back(request); });
    for (request = 1; request <= 30; ++request) {
        // A full interval before each request, so none is held back and the request number equals
        // the count of passed requests.
        advanceClock(35);
        ads().showFullAd();
    }
    // The first offer comes early, at 3; after that the distance is 9: 3 + 9 = 12, then 21 and 30.
    EXPECT_EQ(offeredAt, (std::vector<int>{3, 12, 21, 30}));
    EXPECT_EQ(plugins.count("unityAds.isReady(video)"), 30 - 4) << "a review turn asks no network";
}

TEST_F(AdNetworkTest, ReviewTurnRestartsTheIntervalAndHeldBackRequestsDoNotCount) {
    int offers = 0;
    ads().setReviewOffer([&] { ++offers; });
    ads().showFullAd();
    ads().showFullAd();  // nobody served the first: this one passes too
    // At 9 the next request that passes becomes the review turn and sets the counter to 1. Eight
    // further requests bring it back to 9 and the ninth offers again, which gives the distance of
    // nine.
    EXPECT_EQ(ads().reviewCounter(), 9);
    ads().showFullAd();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(ads().reviewCounter(), 1);
    EXPECT_EQ(ads().lastInterstitialTime(), nowSeconds());
    // Five steps of 6 s reach 30 s after the review turn, still inside the interval. The 5 s that
    // follow make exactly 35, so that request passes and counts.
    for (int i = 0; i < 5; ++i) {
        advanceClock(6);
        ads().showFullAd();
    }
    EXPECT_EQ(ads().reviewCounter(), 1) << "held back for 35 s after the review turn";
    advanceClock(5);
    ads().showFullAd();
    EXPECT_EQ(ads().reviewCounter(), 2);
}

TEST_F(AdNetworkTest, NoReviewTurnOnceTheRatePopupWasAnswered) {
    int offers = 0;
    ads().setReviewOffer([&] { ++offers; });
    store.setInt("isReviewCancle", 1);
    // The clock stands still, yet all 20 requests reach Unity: none is served, so no interval
    // starts, and no turn goes to the popup.
    for (int i = 0; i < 20; ++i) ads().showFullAd();
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(plugins.count("unityAds.isReady(video)"), 20);
}

// --- banners ---

TEST_F(AdNetworkTest, UnityOrAnUnknownNameEndsABannerAttempt) {
    // ADMOB stands second in each list to show that it is not reached. Such a name stops the
    // banner attempt instead of being skipped, unlike a network that merely fails to load.
    for (const List& sequence : {List{"UNITY", "ADMOB"}, List{"", "ADMOB"}, List{"MOPUB", "ADMOB"}}) {
        SCOPED_TRACE(sequence[0]);
        AdNetwork::destroyInstance();
        sp_app::resetSharedGlobals();
        storeSequence("bannerAdSequence", sequence);
        plugins.clearCalls();
        host.clearEvents();
        ads().showBannerAds();
        EXPECT_TRUE(plugins.calls().empty());
        EXPECT_TRUE(host.events().empty());
    }
}

TEST_F(AdNetworkTest, AnAdMobBannerFailureTriesTheNextNetworkOnceOnly) {
    storeSequence("bannerAdSequence", {"ADMOB", "STARTAPP", "APPLOVIN"});
    ads().showBannerAds();
    // An unavailable AdMob banner does two things at once: its load is started and stays pending,
    // and StartApp is asked to fill the gap meanwhile.
    EXPECT_EQ(hostCalls(), (List{"startAppBannerLoad"})) << "home not available: the next at once";
    EXPECT_TRUE(ads().bannerPending());
    // A failure of the interstitial placement must leave the banner attempt alone, so nothing new
    // is asked of the host.
    ads().adViewDidFailToReceiveAdWithError("gameover", "no fill");
    EXPECT_EQ(host.events().size(), 1u) << "only the banner placement counts";
    ads().adViewDidFailToReceiveAdWithError("home", "no fill");
    // The pending mark is what ties a failure report to a request. The first report clears it and
    // moves on from StartApp to AppLovin; the second finds it cleared and is ignored.
    EXPECT_FALSE(ads().bannerPending());
    EXPECT_EQ(hostCalls(), (List{"startAppBannerLoad", "appLovinBannerLoad"}));
    ads().adViewDidFailToReceiveAdWithError("home", "no fill");
    EXPECT_EQ(host.events().size(), 2u) << "a second report without a new request does nothing";
}

TEST_F(AdNetworkTest, AnAdMobBannerShowsHidesTheHostBannersAndMakesRoom) {
    storeSequence("bannerAdSequence", {"ADMOB"});
    // An eighth of the window: 142 / 1136 = 0.125, so the scene keeps 0.875 of its height once the
    // banner is up.
    plugins.setBannerHeight("home", 142);
    ads().showBannerAds();
    EXPECT_EQ(pluginActions(), (List{"adMob.cache(home)"}));
    // Caching alone makes no room. The ratio changes when the banner is shown, not when it is
    // requested.
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f);
    // The interstitial placement's load must not be taken for the banner's, so the request stays
    // pending.
    ads().adViewDidReceiveAd("gameover");
    EXPECT_TRUE(ads().bannerPending());
    ads().adViewDidReceiveAd("home");
    EXPECT_FALSE(ads().bannerPending());
    EXPECT_EQ(pluginActions(), (List{"adMob.cache(home)", "adMob.show(home)"}));
    // The host's banners are unloaded when AdMob's appears, so that two networks do not share the
    // strip.
    EXPECT_EQ(hostCalls(), (List{"startAppBannerUnLoad", "appLovinBannerUnLoad"}));
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f - 142.0f / kWindowHeight);
    ads().adViewDidReceiveAd("home");
    EXPECT_EQ(plugins.count("adMob.show(home)"), 1) << "not pending any more";

    plugins.setAvailable("home", true);
    ads().showBannerAds();
    EXPECT_EQ(plugins.count("adMob.show(home)"), 2) << "available: shown at once";
    EXPECT_TRUE(ads().bannerPending()) << "and cached again";
    EXPECT_EQ(plugins.count("adMob.cache(home)"), 2);

    ads().hideBannerAd();
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f);
    EXPECT_EQ(plugins.count("adMob.hide(home)"), 1);
    // The first show accounts for one unload of each host banner; the second show and the hide
    // bring it to three.
    EXPECT_EQ(host.count("startAppBannerUnLoad"), 3);
    EXPECT_EQ(host.count("appLovinBannerUnLoad"), 3);
}

// --- rewarded ads ---

TEST_F(AdNetworkTest, RewardedResults) {
    plugins.setReady("rewardedVideo", true);
    ads().showRewardAd();
    EXPECT_EQ(plugins.count("unityAds.show(rewardedVideo)"), 1);
    // 0 means no result yet, 1 that the reward was earned, 2 that it was not.
    EXPECT_EQ(ads().rewardResult(), 0);
    ads().unityAdsDidFinish("video", sp::UnityAdsFinishState::Completed);
    EXPECT_EQ(ads().rewardResult(), 0) << "the interstitial placement pays nothing";
    ads().unityAdsDidFinish("rewardedVideo", sp::UnityAdsFinishState::Skipped);
    EXPECT_EQ(ads().rewardResult(), 1) << "a skipped Unity video still counts as earned";

    // The second half needs AdMob as the sole rewarded network, so the layer starts afresh with a
    // stored list of one.
    AdNetwork::destroyInstance();
    sp_app::resetSharedGlobals();
    storeSequence("rewardAdSequence", {"ADMOB"});
    plugins.setAvailable("rewarded", true);
    plugins.clearCalls();
    ads().showRewardAd();
    // Showing the ad caches nothing by itself; the three caches checked at the end come from the
    // callbacks that follow.
    EXPECT_EQ(pluginActions(), (List{"adMob.show(rewarded)"}));
    ads().adViewDidDismissScreen("gameover");
    EXPECT_EQ(ads().rewardResult(), 0);
    ads().adViewDidDismissScreen("rewarded");
    EXPECT_EQ(ads().rewardResult(), 2) << "dismissed before the reward";
    ads().reward("rewarded", "coins", 1);
    // 1 overrides an earlier 2, so a player is paid even if the network reports the dismissal
    // first. The next call shows the reverse: a dismissal after the reward does not take the 1
    // back.
    EXPECT_EQ(ads().rewardResult(), 1) << "a reward after the dismiss still pays";
    ads().adViewWillDismissScreen("rewarded");
    EXPECT_EQ(ads().rewardResult(), 1);
    EXPECT_EQ(pluginActions(), (List{"adMob.show(rewarded)", "adMob.cache(rewarded)", "adMob.cache(rewarded)",
                                     "adMob.cache(rewarded)"}));
}

TEST_F(AdNetworkTest, NoRewardedAdAnywhereShowsTheMessageBox) {
    storeSequence("rewardAdSequence", {"APPLOVIN", "STARTAPP"});
    // The host accepts the show, so the list stops at AppLovin for now. The failure callback later
    // resumes it at StartApp, which refuses, and with no network left the message box appears.
    host.setAnswer("showApplovinRewardAd", true);
    ads().showRewardAd();
    EXPECT_EQ(hostCalls(), (List{"showApplovinRewardAd=true"}));
    ads().rewardAdFailedCallback();
    EXPECT_EQ(hostCalls(), (List{"showApplovinRewardAd=true", "showStartAppRewardAd=false"}));
    ASSERT_EQ(messages.events().size(), 1u);
    EXPECT_EQ(messages.events()[0].title, "No Ads To Display");
    EXPECT_EQ(messages.events()[0].text, "Please Try After Sometime");
    EXPECT_EQ(ads().rewardResult(), 2);
    ads().rewardAdSuccessCallback();
    // A late success report replaces the 2 set along with the message.
    EXPECT_EQ(ads().rewardResult(), 1);
}

// --- banner space ---

TEST_F(AdNetworkTest, BannerHeightsBecomeTheScenesVerticalShare) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float height, window;
        float stored;  // AdScaleRatio afterwards
        // Whether the scene gets a scale action. Rows whose ratio stays at 1 must not start one.
        bool animates;
        const char* log;
    } cases[] = {
        {"no banner", 0, kWindowHeight, 1.0f, false, nullptr},
        {"a banner", 100, kWindowHeight, 1.0f - 100 / kWindowHeight, true, nullptr},
        {"the whole window", kWindowHeight, kWindowHeight, 0.0f, true, nullptr},
        {"below 0", -50, kWindowHeight, 1.0f, false, "Banner height -50 outside 0..1136; taken as 0"},
        {"above the window", 5000, kWindowHeight, 0.0f, true, "Banner height 5000 outside 0..1136; taken as 1136"},
        {"not a number", nan, kWindowHeight, 1.0f, false, "Banner height is not a number"},
        {"no window", 100, 0, 1.0f, false, "Window height 0 is unusable"},
        {"window not a number", 100, nan, 1.0f, false, "Window height nan is unusable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from ratio 1, because the ratio left by the row before would decide
        // whether the new one counts as a change.
        store.setFloat("AdScaleRatio", 1.0f);
        // A new scene carries no scale or running action from the row before. The frame lets the
        // replacement take effect before the height is reported.
        sp::Scene* s = sp::Scene::create();
        engine.director().replaceScene(s);
        frames(1);
        // The ratio is 1 - height / window, read from this global on each report. A window of 0 or
        // NaN gives no usable quotient, so the ratio stays 1 and a line is logged.
        CurscreenSize = {640, c.window};
        sp::LogCapture capture;
        ads().resetviewscale(c.height);
        EXPECT_FLOAT_EQ(storedRatio(), c.stored);
        EXPECT_EQ(s->getNumberOfRunningActions(), c.animates ? 1 : 0);
        if (c.log) {
            EXPECT_EQ(capture.count(c.log), 1);
        }
        // Long enough for the scaling to finish, so the scale can be compared with the stored
        // ratio. The width is never scaled.
        seconds(1.0);
        EXPECT_FLOAT_EQ(s->getScaleY(), c.animates ? c.stored : 1.0f);
        EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
    }
}

TEST_F(AdNetworkTest, TheSceneShrinksAboutItsTopEdgeAndTouchesKeepTheirDesignPoints) {
    ads().resetviewscale(284);  // a quarter of the window
    frames(30);
    EXPECT_GT(scene->getScaleY(), 0.75f);
    EXPECT_LT(scene->getScaleY(), 1.0f) << "animated, not at once";
    seconds(0.5);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.75f);
    EXPECT_EQ(scene->getAnchorPoint(), (sp::Vec2{0.5f, 1.0f}));
    // With the anchor on the top edge and a scale of 0.75, y = 1136 stays put while y = 0 moves up
    // to 1136 - 0.75 * 1136 = 284, the height of the banner.
    const sp::Vec2 top = scene->convertToWorldSpace({320, 1136});
    const sp::Vec2 bottom = scene->convertToWorldSpace({320, 0});
    EXPECT_NEAR(top.y, 1136, 1e-3) << "the top edge stays";
    EXPECT_NEAR(bottom.y, 284, 1e-3) << "the freed strip is at the bottom";
    // The inverse mapping: (710 - 284) / 0.75 = 568, so a touch on the shrunken scene still
    // reaches the point it was designed for.
    EXPECT_NEAR(scene->convertToNodeSpace({100, 710}).y, 568, 1e-3) << "a touch maps back to the design point";
    EXPECT_NEAR(scene->convertToNodeSpace({100, 710}).x, 100, 1e-3);

    ads().resetviewscale(284);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0) << "the same ratio again changes nothing";
    ads().resetviewscale1();
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
}

TEST_F(AdNetworkTest, AdMobsBannerWinsOverTheHosts) {
    storeSequence("bannerAdSequence", {"ADMOB"});
    plugins.setAvailable("home", true);
    plugins.setBannerHeight("home", 100);
    ads().showBannerAds();
    const float admobRatio = 1.0f - 100 / kWindowHeight;
    ASSERT_FLOAT_EQ(storedRatio(), admobRatio);
    // Lets AdMob's own scaling finish, so an action found later could only come from the host's
    // report. The events are cleared because showing AdMob's banner already unloaded the host's.
    seconds(1.0);
    host.clearEvents();

    // The host's share would be 1 - 200 / 1136, about 0.82. That is below 0.99 and so counts as a
    // real banner, which is unloaded while AdMob's is up.
    ads().resetviewscale(200);
    EXPECT_EQ(hostCalls(), (List{"startAppBannerUnLoad", "appLovinBannerUnLoad"}));
    EXPECT_FLOAT_EQ(storedRatio(), admobRatio) << "the host's ratio is not taken";
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0) << "the scene keeps its scale";
    host.clearEvents();
    ads().resetviewscale(5);  // ratio 0.9956: not below 0.99
    EXPECT_TRUE(host.events().empty());
    // A ratio of 1 from the host means that its banner is gone. It must not take away the room
    // AdMob's banner still uses.
    ads().resetviewscale1();
    EXPECT_TRUE(host.events().empty());
    EXPECT_FLOAT_EQ(storedRatio(), admobRatio);
}

TEST_F(AdNetworkTest, AnAvailableAdMobBannerNotOnScreenTakesTheHostBannersPlace) {
    plugins.setAvailable("home", true);
    plugins.setBannerHeight("home", 100);
    // The host's report is what triggers the swap: its banners are unloaded and AdMob's loaded one
    // is shown instead, leaving about 0.91 of the height and not the host's 0.82.
    ads().resetviewscale(200);
    EXPECT_EQ(hostCalls(), (List{"startAppBannerUnLoad", "appLovinBannerUnLoad"}));
    EXPECT_EQ(pluginActions(), (List{"adMob.show(home)"}));
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f - 100 / kWindowHeight) << "AdMob's own share, not the host's";
}

TEST_F(AdNetworkTest, WithoutAdMobTheHostsBannerIsTaken) {
    ads().resetviewscale(200);
    EXPECT_TRUE(host.events().empty());
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f - 200 / kWindowHeight);
    sp::LogCapture capture;
    // NaN is rejected even from AdMob, the source that otherwise wins, and the ratio of the
    // earlier report stays stored.
    ads().setViewScaleRatio(std::numeric_limits<float>::quiet_NaN(), AdNetwork::kSourceAdMob);
    EXPECT_EQ(capture.count("view scale ratio is not a number"), 1);
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f - 200 / kWindowHeight);
}

}  // namespace
