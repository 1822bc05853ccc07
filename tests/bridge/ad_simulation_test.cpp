// The simulated ad networks: rules from --ads, loads on the virtual clock, banners, the test ad.
#include "engine/ads/ad_simulation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ads/simulated_ad_plugins.h"
#include "engine/core/log.h"
#include "tests/bridge/heard_ad_listeners.h"
#include "tests/engine_services/temp_dir.h"

namespace sp {
namespace {

// Runs simulated ad networks on a virtual clock and compares what three kinds of listener hear
// with the expected order. Rules decide whether and when a placement fills; a cache call starts
// the wait, and update() delivers the result to the network's listener once the clock has passed
// it. Observers see the events of all networks in one stream, while a listener is set for one
// network. The last tests put the SDK wrappers on top and check the callbacks a game would get.
struct Heard final : AdSimListener {
    std::vector<std::string> calls;
    void loaded(const std::string& p) override { calls.push_back("loaded " + p); }
    void failed(const std::string& p) override { calls.push_back("failed " + p); }
    void opened(const std::string& p) override { calls.push_back("opened " + p); }
    void closed(const std::string& p, bool earned) override {
        calls.push_back("closed " + p + (earned ? " earned" : ""));
    }
};

// The clock is a member, so it outlives the simulations that the tests create on it. Time moves
// only through run(), which makes delays exact and repeatable.
struct SimTest : ::testing::Test {
    VirtualClock clock;
    std::vector<std::string> events;

    // Turns events into text such as "cache ADMOB home" in one list, so the order across networks
    // can be compared. Nothing before this call is recorded.
    void watch(AdSimulation& sim) {
        sim.addObserver([this](const AdEvent& e) {
            events.push_back(std::string(adOpName(e.op)) + " " + e.network + " " + e.placement);
        });
    }
    // Advances the clock in frames of 1/60 s, updating the simulation after each.
    void run(AdSimulation& sim, double seconds) {
        // The small margin absorbs rounding in the summed 1/60 steps: for 1.0 s the loop makes 60
        // steps, where a sum just under 1 would otherwise add another one.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            // The clock moves first, so update() delivers a load in the very frame in which its
            // delay ends.
            clock.advance(1.0 / 60);
            sim.update();
        }
    }
};

TEST(AdSimConfigTest, OptionsAndTheMostSpecificRuleWin) {
    const AdSimConfig fill = AdSimConfig::fromOption("fill");
    EXPECT_TRUE(fill.rule("ADMOB", "home").fills);
    EXPECT_DOUBLE_EQ(fill.rule("ADMOB", "home").delaySeconds, 1.0);
    EXPECT_FALSE(AdSimConfig::fromOption("none").rule("UNITY", "video").fills);

    // Opened before parsing, since the skipped lines are logged while the text is read.
    LogCapture capture;
    const AdSimConfig rules = AdSimConfig::parse(
        "# network placement fill|none delay height\n"
        "*      *      none\n"
        "ADMOB  *      fill 2.5\n"
        "ADMOB  home   fill 0.5 120   # the banner\n"
        "*      video  fill 3\n"
        "UNITY  video  maybe\n"
        "APPLOVIN banner fill -1\n"
        "APPLOVIN banner fill 1 tall\n"
        "STARTAPP\n",
        "ads.txt");
    // Expected winners, from the most specific match to the least. The order of the lines does not
    // decide: "* video" comes after "ADMOB *" and still leaves other ADMOB placements alone.
    struct Case {
        const char* network;
        const char* placement;
        bool fills;
        double delay;
        float height;
    } cases[] = {
        {"ADMOB", "home", true, 0.5, 120},      // network + placement
        {"ADMOB", "gameover", true, 2.5, 100},  // network + *
        {"UNITY", "video", true, 3, 100},       // * + placement (the bad UNITY line was skipped)
        {"APPLOVIN", "banner", false, 1, 100},  // * + *
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " " + c.placement);
        // UNITY video shows that a bad line is dropped whole: had it counted, it would have been
        // more specific than "* video". Both APPLOVIN lines are bad too, so that placement falls
        // back to "* *" with the default delay of 1 s and height of 100.
        const AdPlacementRule r = rules.rule(c.network, c.placement);
        EXPECT_EQ(r.fills, c.fills);
        EXPECT_DOUBLE_EQ(r.delaySeconds, c.delay);
        EXPECT_FLOAT_EQ(r.bannerHeightPixels, c.height);
    }
    // Line numbers count from 1 and include the comment line, so the "maybe" line is number 6.
    EXPECT_EQ(capture.count("ads.txt line 6 skipped: third word must be fill or none"), 1);
    EXPECT_EQ(capture.count("ads.txt line 7 skipped: delay \"-1\""), 1);
    EXPECT_EQ(capture.count("ads.txt line 8 skipped: banner height \"tall\""), 1);
    EXPECT_EQ(capture.count("ads.txt line 9 skipped: expected"), 1);
}

TEST(AdSimConfigTest, ARulesFileIsReadAndAMissingOneFillsEverything) {
    test::TempDir dir;
    const std::string path = dir.path() + "ads.txt";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the rules are read.
    std::ofstream(path) << "UNITY * none\n";
    EXPECT_FALSE(AdSimConfig::fromOption(path).rule("UNITY", "video").fills);
    // The file names no rule for ADMOB, and a placement without a rule fills.
    EXPECT_TRUE(AdSimConfig::fromOption(path).rule("ADMOB", "home").fills);

    LogCapture capture;
    // An unreadable file gives the same result as "fill", plus one log line.
    EXPECT_TRUE(AdSimConfig::fromOption(dir.path() + "missing.txt").rule("UNITY", "video").fills);
    EXPECT_EQ(capture.count("cannot read"), 1);
}

TEST_F(SimTest, ALoadFillsOrFailsWhenItsDelayIsOverAndIsNotRestartedWhileUnderWay) {
    AdSimConfig config;
    AdPlacementRule slow;
    slow.delaySeconds = 2;
    config.setRule("ADMOB", "home", slow);
    AdPlacementRule never;
    never.fills = false;
    // Covers each UNITY placement. The delay stays at its default of 1 s, so the failure comes
    // after 1 s and not at once.
    config.setRule("UNITY", "*", never);
    AdSimulation sim(clock, config);
    sim.addPlacement("ADMOB", "home", AdKind::Banner);
    sim.addPlacement("UNITY", "video", AdKind::Interstitial);
    Heard admob, unity;
    sim.setListener("ADMOB", &admob);
    sim.setListener("UNITY", &unity);
    watch(sim);

    sim.cache("ADMOB", "home");
    sim.cache("UNITY", "video");
    run(sim, 1.0);
    EXPECT_TRUE(admob.calls.empty());
    EXPECT_EQ(unity.calls, std::vector<std::string>{"failed video"});
    // Half of the 2 s have passed. If this call restarted the load it would end at 3 s; the check
    // after one more second shows that it still ends at 2.
    sim.cache("ADMOB", "home");  // under way: not restarted
    run(sim, 1.0);
    EXPECT_EQ(admob.calls, std::vector<std::string>{"loaded home"});
    EXPECT_TRUE(sim.isLoaded("ADMOB", "home"));
    EXPECT_FALSE(sim.isLoaded("UNITY", "video"));
    sim.cache("ADMOB", "home");  // loaded: nothing to do
    sim.cache("UNITY", "video");  // failed: tries again
    // Four entries from five cache calls and one failure: the two repeated ADMOB calls leave no
    // event because they start no load. A successful load is told to the listener but is not in
    // this stream.
    EXPECT_EQ(events, (std::vector<std::string>{"cache ADMOB home", "cache UNITY video", "fail UNITY video",
                                                "cache UNITY video"}));
}

TEST_F(SimTest, BannersHaveTheirRulesHeightUntilHidden) {
    AdSimConfig config;
    AdPlacementRule tall;
    tall.bannerHeightPixels = 150;
    config.setRule("APPLOVIN", "banner", tall);
    AdSimulation sim(clock, config);
    sim.addPlacement("ADMOB", "home", AdKind::Banner);
    sim.addPlacement("APPLOVIN", "banner", AdKind::Banner);
    watch(sim);

    // A banner needs a finished load before it can be shown. The refused call changes nothing and
    // leaves no event.
    EXPECT_FALSE(sim.show("ADMOB", "home")) << "not loaded";
    sim.cache("ADMOB", "home");
    sim.cache("APPLOVIN", "banner");
    run(sim, 1.0);
    EXPECT_TRUE(sim.show("ADMOB", "home"));
    EXPECT_FLOAT_EQ(sim.bannerHeight("ADMOB", ""), 100);
    EXPECT_TRUE(sim.show("APPLOVIN", "banner"));
    // Both banners are shown now and the strip reports AppLovin's 150. Once that one is hidden it
    // falls back to AdMob's 100, and to 0 when none is left.
    EXPECT_FLOAT_EQ(sim.bannerStripHeight(), 150);
    EXPECT_EQ(sim.bannerStripNetwork(), "APPLOVIN");
    sim.hide("APPLOVIN", "banner");
    // Hiding twice is harmless: the second call finds nothing to hide, and the event list below
    // has a single "hide APPLOVIN banner".
    sim.hide("APPLOVIN", "banner");
    EXPECT_FLOAT_EQ(sim.bannerStripHeight(), 100);
    EXPECT_TRUE(sim.isLoaded("ADMOB", "home")) << "a banner stays loaded while shown";
    sim.hide("ADMOB", "home");
    EXPECT_FLOAT_EQ(sim.bannerStripHeight(), 0);
    EXPECT_EQ(sim.bannerStripNetwork(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"cache ADMOB home", "cache APPLOVIN banner", "show ADMOB home",
                                                "show APPLOVIN banner", "hide APPLOVIN banner", "hide ADMOB home"}));
}

TEST_F(SimTest, TheTestAdClosesOnlyAfterFiveSecondsAndOneIsUpAtATime) {
    AdSimulation sim(clock, AdSimConfig{});
    sim.addPlacement("ADMOB", "rewarded", AdKind::Rewarded);
    sim.addPlacement("UNITY", "video", AdKind::Interstitial);
    Heard admob, unity;
    sim.setListener("ADMOB", &admob);
    sim.setListener("UNITY", &unity);
    watch(sim);
    sim.cache("ADMOB", "rewarded");
    sim.cache("UNITY", "video");
    run(sim, 1.0);
    // Drops the two cache events, so the final list starts with the first show.
    events.clear();

    ASSERT_TRUE(sim.show("UNITY", "video"));
    // The refused ad is not used up: it is shown further down without being cached again.
    EXPECT_FALSE(sim.show("ADMOB", "rewarded")) << "one full-screen ad at a time";
    EXPECT_FALSE(sim.isLoaded("UNITY", "video")) << "used up";
    ASSERT_TRUE(sim.fullScreen());
    EXPECT_EQ(sim.fullScreen()->placement, "video");
    // 4.9 s are 294 frames, and the 0.1 s below adds 6, which makes 300 frames or exactly 5 s. The
    // ad may be closed at the limit itself.
    run(sim, 4.9);
    EXPECT_FALSE(sim.canClose());
    // An early close is refused and leaves the ad up, so the later call can still succeed.
    EXPECT_FALSE(sim.closeFullScreen());
    run(sim, 0.1);
    EXPECT_TRUE(sim.closeFullScreen());
    EXPECT_FALSE(sim.fullScreen());
    EXPECT_FALSE(sim.closeFullScreen()) << "nothing up";

    ASSERT_TRUE(sim.show("ADMOB", "rewarded"));
    run(sim, 5.0);
    EXPECT_TRUE(sim.closeFullScreen());
    EXPECT_EQ(unity.calls, (std::vector<std::string>{"loaded video", "opened video", "closed video"}));
    // The listener learns of the reward as a flag on the close call, and the interstitial's close
    // has none. Observers get a separate "reward" event just before "closed".
    EXPECT_EQ(admob.calls, (std::vector<std::string>{"loaded rewarded", "opened rewarded", "closed rewarded earned"}));
    EXPECT_EQ(events, (std::vector<std::string>{"show UNITY video", "closed UNITY video", "show ADMOB rewarded",
                                                "reward ADMOB rewarded", "closed ADMOB rewarded"}));
}

TEST_F(SimTest, AnUnknownPlacementNeverLoadsAndLogsOnce) {
    AdSimulation sim(clock, AdSimConfig{});
    LogCapture capture;
    sim.cache("ADMOB", "nowhere");
    sim.cache("ADMOB", "nowhere");
    run(sim, 2.0);
    EXPECT_FALSE(sim.isLoaded("ADMOB", "nowhere"));
    EXPECT_FALSE(sim.show("ADMOB", "nowhere"));
    // Two cache calls, a query and a show use the unknown name, yet there is one log line in
    // total, so a game asking again and again does not flood the log.
    EXPECT_EQ(capture.count("Ad simulation: ADMOB has no placement \"nowhere\""), 1);
}

// --- the SDK wrappers over the simulation ---

TEST_F(SimTest, TheAdMobWrapperRewardsBeforeTheDismissCallsAndLoadsAgain) {
    AdSimulation sim(clock, AdSimConfig{});
    sim.addPlacement("ADMOB", "rewarded", AdKind::Rewarded);
    sim.addPlacement("ADMOB", "home", AdKind::Banner);
    SimulatedAdPlugins simulated(sim);
    HeardAds heard;
    AdMobPlugin& admob = *simulated.plugins().adMob;
    // Set before the first cache, so the load reports below reach the listener.
    admob.setListener(&heard);
    admob.cache("rewarded");
    admob.cache("home");
    run(sim, 1.0);
    ASSERT_TRUE(admob.isAvailable("rewarded"));
    admob.show("rewarded");
    // The banner may be shown while the rewarded ad is up: the limit of one ad at a time concerns
    // full-screen ads.
    admob.show("home");
    EXPECT_FLOAT_EQ(admob.bannerHeightInPixels(""), 100);
    run(sim, 5.0);
    ASSERT_TRUE(sim.closeFullScreen());
    // Closing starts the next load inside the wrapper, with no cache call from the test. It needs
    // its own 1 s, so the placement is unavailable right after the close.
    EXPECT_FALSE(admob.isAvailable("rewarded"));
    run(sim, 1.0);
    EXPECT_TRUE(admob.isAvailable("rewarded")) << "loaded again after it closed";
    // The reward has to come before the dismiss calls, because a game that sees a dismissal first
    // would take the ad as unearned.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"received rewarded", "received home", "present rewarded",
                                                     "reward rewarded coins 1", "willDismiss rewarded",
                                                     "didDismiss rewarded", "received rewarded"}));
}

TEST_F(SimTest, UnityAdsLoadsItsPlacementsOnStartAndReportsNoFillAsAStateChange) {
    AdSimConfig config;
    AdPlacementRule never;
    never.fills = false;
    config.setRule("UNITY", "rewardedVideo", never);
    AdSimulation sim(clock, config);
    sim.addPlacement("UNITY", "video", AdKind::Interstitial);
    sim.addPlacement("UNITY", "rewardedVideo", AdKind::Rewarded);
    SimulatedAdPlugins simulated(sim);
    HeardAds heard;
    UnityAdsPlugin& unity = *simulated.plugins().unityAds;
    unity.setListener(&heard);
    // No cache call follows: start() itself loads both placements. The listener is set first so
    // that it hears their results.
    unity.start();
    simulated.plugins().push->start();
    EXPECT_TRUE(simulated.pushStarted());
    run(sim, 1.0);
    EXPECT_TRUE(unity.isReady("video"));
    EXPECT_FALSE(unity.isReady("rewardedVideo"));
    unity.show("video");
    run(sim, 5.0);
    ASSERT_TRUE(sim.closeFullScreen());
    run(sim, 1.0);
    // A placement without fill reports just its state change, 3->4, with no ready call. A filled
    // one reports 3->0 and then ready. The last two entries are the reload after the ad was
    // closed, which the wrapper starts by itself.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"state rewardedVideo 3->4", "state video 3->0", "ready video",
                                                     "start video", "finish video completed", "state video 3->0",
                                                     "ready video"}));
}

TEST_F(SimTest, EveryRequestCarriesTheTreatmentItsNetworkWasAskedForFromThenOn) {
    AdSimulation sim(clock, AdSimConfig::fromOption("fill"));
    sim.addPlacement("ADMOB", "home", AdKind::Banner);
    sim.addPlacement("ADMOB", "gameover", AdKind::Interstitial);
    sim.addPlacement("APPLOVIN", "banner", AdKind::Banner);
    std::vector<std::string> asked;
    // Looks at cache events only and notes the treatment each request carried, so requests made
    // before and after the change can be compared.
    sim.addObserver([&](const AdEvent& e) {
        if (e.op == AdOp::Cache)
            asked.push_back(e.network + " " + e.placement + (e.childDirected ? " child " : " any ") + e.maxAdContentRating);
    });
    // Made before any treatment is asked for. The request keeps "any", as the later call does not
    // reach back to it.
    sim.cache("ADMOB", "home");
    SimulatedAdPlugins simulated(sim);
    simulated.plugins().adMob->requestChildDirected("G");
    sim.cache("ADMOB", "gameover");
    sim.cache("APPLOVIN", "banner");  // told nothing: its requests stay untagged
    EXPECT_EQ(asked, (std::vector<std::string>{"ADMOB home any ", "ADMOB gameover child G", "APPLOVIN banner any "}));
    // The treatment is kept per network in the simulation, so asking AdMob leaves UNITY as it was.
    EXPECT_TRUE(sim.treatmentOf("ADMOB").childDirected);
    EXPECT_FALSE(sim.treatmentOf("UNITY").childDirected);
}

}  // namespace
}  // namespace sp
