// The host's natives: their work reaches the main thread at the next frame; text natives answer at once.
#include "bridge/host_natives.h"

#include <cmath>
#include <thread>

#include "engine/host/host_natives.h"
#include "engine/core/log.h"
#include "sugarplum_build_settings.h"
#include "tests/bridge/bridge_fixture.h"

namespace {

// Calls host natives by name, often from a separate thread, and checks that game state stays
// untouched until a frame is stepped. An accepted call goes through the installed table into the
// engine's main queue, which the base fixture has set as the host inbox, and frames(1) runs it
// against the recording audio, the store and the ad layer. Text natives skip the queue and answer
// their caller directly. Table and inbox are shared by the whole process, so the fixtures set them
// up and take them down around each test.
int calls = 0;

// The base is constructed first, so the inbox is in place when the game's table is installed.
// Destruction runs the other way: the table is cleared before the inbox and the engine go.
class HostNativesTest : public BridgeTest {
protected:
    HostNativesTest() { sp_bridge::installHostNatives(); }
    ~HostNativesTest() override { sp::clearHostNatives(); }

    // Calls a native from a thread of its own, as the host does.
    bool fromHostThread(const std::string& name, const std::string& argument = "") {
        // Written by the other thread and read here after join(), which orders the two accesses
        // and keeps the captured references alive for the whole call.
        bool accepted = false;
        std::thread hostThread([&] { accepted = sp_bridge::callHostNative(name, argument); });
        hostThread.join();
        return accepted;
    }
};

TEST_F(HostNativesTest, NativesActOnTheMainThreadAtTheNextFrame) {
    isShareRunning = true;
    ASSERT_TRUE(fromHostThread("volumeOff"));
    ASSERT_TRUE(fromHostThread("saveShareCallback"));
    // The argument is taken as a share of the window height: 1 - 113.6 / 1136 = 0.9, the value
    // expected after the frame.
    ASSERT_TRUE(fromHostThread("resetviewscale", "113.6"));
    EXPECT_TRUE(isShareRunning) << "nothing happened on the host's thread";
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
    frames(1);
    EXPECT_FALSE(isShareRunning);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 0.9f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1) << "the scene starts shrinking";

    ASSERT_TRUE(fromHostThread("volumeOn"));
    ASSERT_TRUE(fromHostThread("resetviewscale1"));
    frames(1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
}

TEST_F(HostNativesTest, AdCallbacksReachTheAdLayer) {
    store.setInt("bannerAdSequence_counter", 2);
    store.setString("bannerAdSequence_1", "APPLOVIN");
    store.setString("bannerAdSequence_2", "STARTAPP");
    ads().showBannerAds();
    // AppLovin stands first in the two-entry sequence, so its failure moves on to StartApp, but
    // not before the frame that runs the queued callback.
    ASSERT_TRUE(fromHostThread("failedToLoadBanner"));
    EXPECT_EQ(host.count("startAppBannerLoad"), 0);
    frames(1);
    EXPECT_EQ(host.count("startAppBannerLoad"), 1);

    ads().showRewardAd();  // nobody serves: result 2
    ASSERT_TRUE(fromHostThread("rewardAdSuccessCallback"));
    frames(1);
    EXPECT_EQ(ads().rewardResult(), 1);
    const size_t boxes = messages.events().size();
    ASSERT_TRUE(fromHostThread("rewardAdFailedCallback"));
    frames(1);
    EXPECT_EQ(messages.events().size(), boxes + 1) << "the next network, here the end of the list";
}

TEST_F(HostNativesTest, AFloatIsReadAsTheHostWouldPassItAndOtherTextIsRefused) {
    const float window = kWindowHeight;
    // Results outside 0..1 are clamped: -50 would give 1.044 and is stored as 1, 5000 would give
    // -3.4 and is stored as 0. The whole text must be a number, so 12px is refused.
    struct Case {
        const char* text;
        bool accepted;
        float stored;
    } cases[] = {
        {"100", true, 1.0f - 100 / window}, {"-50", true, 1.0f}, {"5000", true, 0.0f},
        {"nan", true, 1.0f},                {"1e3", true, 1.0f - 1000 / window},
        {"", false, 1.0f},                  {"tall", false, 1.0f}, {"12px", false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Put back for each case, since 5000 leaves 0 behind and a refused text must show the
        // value untouched.
        store.setFloat("AdScaleRatio", 1.0f);
        sp::LogCapture capture;
        EXPECT_EQ(sp_bridge::callHostNative("resetviewscale", c.text), c.accepted);
        frames(1);
        EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), c.stored);
        if (!c.accepted) {
            EXPECT_EQ(capture.count("is not a number"), 1);
        }
    }
    EXPECT_FALSE(sp_bridge::callHostNative("noSuchNative", ""));
}

TEST_F(HostNativesTest, TheTextNativesAnswerAtOnceAndTheKeyIsNeverLogged) {
    sp::LogCapture capture;
    const std::string key = sp::callHostTextNative("initScaleVal");
    EXPECT_EQ(key, sp::build::kAppLovinSdkKey);
    EXPECT_EQ(key.size(), 86u);
    EXPECT_EQ(sp::callHostTextNative("initStartApp"), "");
    EXPECT_TRUE(sp_bridge::callHostNative("initScaleVal", ""));
    EXPECT_TRUE(engine.mainQueue().empty()) << "nothing queued for the main thread";
    for (const std::string& line : capture.lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    for (const std::string& name : sp_bridge::hostNativeNames()) {
        sp::HostNativeKind kind;
        EXPECT_TRUE(sp::hostNativeKind(name, &kind)) << name << " is installed";
    }
}

void countCall() { ++calls; }

// The engine's table takes any list; a row that could not be called is refused where it is handed over,
// not when the host calls it.
TEST_F(HostNativesTest, ATableRowWithoutNameOrHandlerIsLeftOut) {
    // The counter lives outside the test because a table row holds a plain function pointer, which
    // cannot capture; hence the reset.
    calls = 0;
    void (*missing)() = nullptr;
    const sp::HostNative table[] = {{"ping", &countCall}, {"nothing", missing}, {nullptr, &countCall}, {"", &countCall}};
    sp::LogCapture capture;
    sp::installHostNatives(table, 4);
    EXPECT_EQ(sp::hostNativeNames(), (std::vector<std::string>{"ping"})) << "the game's natives are replaced";
    EXPECT_EQ(capture.count("has no name or no handler; left out"), 3);
    EXPECT_FALSE(sp::callHostNative("nothing"));
    EXPECT_FALSE(sp::callHostNative("ping", 1.0f)) << "a float call of a void native";
    ASSERT_TRUE(sp::callHostNative("ping"));
    frames(1);
    // Refused calls queue nothing, so a count of 1 also shows that the float call did not run.
    EXPECT_EQ(calls, 1);
}

TEST_F(HostNativesTest, NativesBeforeTheGameIsReadyRunInOrderOnceItIs) {
    sp::clearHostNatives();
    sp::setHostInbox(nullptr);
    sp::LogCapture capture;
    isShareRunning = true;
    std::thread hostThread([] {
        EXPECT_TRUE(sp::callHostNative("volumeOff"));
        EXPECT_TRUE(sp::callHostNative("resetviewscale", 113.6f));
        // With no table installed the name cannot be checked, so the call is accepted here and
        // dropped with a log line later. The same name is refused at once when a table is there to
        // ask.
        EXPECT_TRUE(sp::callHostNative("noSuchNative"));
        EXPECT_TRUE(sp::callHostNative("saveShareCallback"));
        EXPECT_EQ(sp::callHostTextNative("initStartApp"), "");
    });
    hostThread.join();
    frames(1);
    EXPECT_TRUE(isShareRunning) << "held while the game has no inbox";
    sp_bridge::installHostNatives();
    // The table goes in before the inbox, so the held calls have handlers to find. Setting the
    // inbox runs nothing by itself; the next frame does.
    sp::setHostInbox(&engine.mainQueue());
    EXPECT_TRUE(isShareRunning);
    frames(1);
    EXPECT_FALSE(isShareRunning);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 0.9f);
    EXPECT_EQ(capture.count("Host native noSuchNative: not set by the game; call dropped"), 1);
    EXPECT_EQ(capture.count("before the game was ready"), 0);
}

}  // namespace
