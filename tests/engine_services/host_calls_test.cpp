// Host calls through the desktop and recording backends, the host-native inbox and text conversion.
#include "engine/host/host_calls.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/host/utf16.h"
#include "sugarplum_build_settings.h"

namespace sp {
namespace {

// Exercises the host-call backends, the host inbox, the UTF-8/UTF-16 conversion and the build
// constants, each apart from the others. A call goes in as a method name plus a JNI signature and
// comes back as a HostCallResult: found says a method took it, value carries a boolean answer. The
// recording backend also keeps an event per call, refused ones included, which the tests read
// afterwards. The inbox is shared by the whole process, so a test that points it at its local
// MainQueue sets it back to null before that queue goes out of scope.
TEST(HostCalls, ASignatureThatDoesNotFitTheCallIsRefusedForEveryBackend) {
    struct Case {
        HostCallKind kind;
        const char* signature;
    } cases[] = {
        {HostCallKind::Void, "()Z"},
        {HostCallKind::Void, "(Ljava/lang/String;)V"},
        {HostCallKind::Bool, "()V"},
        {HostCallKind::Bool, "()I"},
        {HostCallKind::VoidWithString, "(Ljava/lang/String;)Z"},
        {HostCallKind::VoidWithString, "()V"},
        {HostCallKind::Void, ""},
    };
    RecordingHostCalls host;
    LogCapture capture;
    for (const Case& c : cases) {
        HostCallResult r;
        // The kind picks the entry point and the signature is wrong for it: "()I" goes to
        // callBool, which takes "()Z".
        switch (c.kind) {
            case HostCallKind::Void: r = host.callVoid("showExitPop", c.signature); break;
            case HostCallKind::Bool: r = host.callBool("isConnected", c.signature); break;
            case HostCallKind::VoidWithString: r = host.callVoidWithString("sharePhoto", c.signature, "p"); break;
        }
        EXPECT_FALSE(r.found) << c.signature;
        EXPECT_FALSE(r.value) << c.signature;
    }
    // One log line per refusal, so the seven cases must give seven.
    EXPECT_EQ(capture.count("refused"), static_cast<int>(std::size(cases)));
    ASSERT_EQ(host.events().size(), std::size(cases)) << "refused calls are still seen";
}

TEST(HostCalls, DesktopHostRunsItsOwnMethodsAndSkipsTheRest) {
    DesktopHostCalls host;
    int exits = 0;
    std::string shared;
    host.defineVoid("showExitPop", [&] { ++exits; });
    host.defineBool("isConnected", [] { return true; });
    host.defineVoidWithString("sharePhoto", [&](const std::string& path) { shared = path; });

    EXPECT_TRUE(host.callVoid("showExitPop", "()V").found);
    EXPECT_EQ(exits, 1);
    const HostCallResult online = host.callBool("isConnected", "()Z");
    EXPECT_TRUE(online.found && online.value);
    EXPECT_TRUE(host.callVoidWithString("sharePhoto", "(Ljava/lang/String;)V", "/data/Saved_Image.png").found);
    EXPECT_EQ(shared, "/data/Saved_Image.png");

    // Nothing defined this method, so found and value are both false and a caller may read value
    // without looking at found first.
    const HostCallResult ad = host.callBool("showApplovinFullAd", "()Z");
    EXPECT_FALSE(ad.found);
    EXPECT_FALSE(ad.value) << "a missing boolean method counts as false";
    EXPECT_FALSE(host.callVoid("showLoadingBar", "()V").found);
    // The signature fits callVoid here, so only the kind under which isConnected was defined can
    // make the lookup fail.
    EXPECT_FALSE(host.callVoid("isConnected", "()V").found) << "a bool method is not a void one";
}

TEST(HostCalls, RecordingHostAnswersAsToldAndListsEveryCall) {
    RecordingHostCalls host;
    host.setAnswer("isConnected", true);
    // A recording host finds methods it was told nothing about, so a missing one has to be removed
    // by name.
    host.removeMethod("showStartAppFullAd");
    std::vector<HostCallEvent> observed;
    host.addObserver([&](const HostCallEvent& e) { observed.push_back(e); });

    EXPECT_TRUE(host.callBool("isConnected", "()Z").value);
    EXPECT_FALSE(host.callBool("showApplovinFullAd", "()Z").value) << "no answer set: false";
    EXPECT_TRUE(host.callBool("showApplovinFullAd", "()Z").found);
    EXPECT_FALSE(host.callBool("showStartAppFullAd", "()Z").found);
    host.callVoidWithString("sharePhoto", "(Ljava/lang/String;)V", "Saved_Image.png");

    // Five calls: isConnected, showApplovinFullAd twice, showStartAppFullAd and sharePhoto. The
    // removed method is the fourth, hence index 3 below.
    ASSERT_EQ(host.events().size(), 5u);
    EXPECT_EQ(host.count("showApplovinFullAd"), 2);
    const HostCallEvent& share = host.events().back();
    EXPECT_EQ(share.call.method, "sharePhoto");
    EXPECT_EQ(share.call.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(share.call.argument, "Saved_Image.png");
    EXPECT_TRUE(share.result.found);
    ASSERT_EQ(observed.size(), 5u) << "the observer sees what the recording sees";
    EXPECT_FALSE(observed[3].result.found);
}

TEST(HostCalls, ARecordingForwardedToAHostTakesItsMethodsAndKeepsItsOwnAnswers) {
    DesktopHostCalls device;
    int exitDialogs = 0;
    device.defineVoid("showExitPop", [&] { ++exitDialogs; });
    device.defineBool("isConnected", [] { return false; });
    device.defineBool("showApplovinFullAd", [] { return true; });
    RecordingHostCalls host;
    // The recording is given a pointer to device, which is declared first and therefore destroyed
    // after it.
    host.forwardTo(&device);
    // The opposite of what device answers, so the result shows which of the two replied.
    host.setAnswer("isConnected", true);
    EXPECT_TRUE(host.callVoid("showExitPop", "()V").found);
    EXPECT_EQ(exitDialogs, 1);
    EXPECT_FALSE(host.callVoid("showLoadingBar", "()V").found) << "the host lacks it";
    const HostCallResult online = host.callBool("isConnected", "()Z");
    EXPECT_TRUE(online.found);
    EXPECT_TRUE(online.value) << "the answer told here, not the host's";
    EXPECT_TRUE(host.callBool("showApplovinFullAd", "()Z").value) << "no answer told: the host's";
    // The call that device lacks is recorded as well: three found and one not.
    EXPECT_EQ(host.events().size(), 4u);
}

TEST(HostInbox, NativesOnOtherThreadsHandTheirWorkToTheMainLoop) {
    MainQueue queue;
    setHostInbox(&queue);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread host([&] {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(postFromHost([&] { ranOn.push_back(std::this_thread::get_id()); }));
    });
    // Joining first settles that all three posts are in, and lets ranOn be read here without a
    // lock.
    host.join();
    EXPECT_TRUE(ranOn.empty()) << "nothing runs until the main loop drains";
    EXPECT_EQ(queue.drain(), 3);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, mainThread));
    setHostInbox(nullptr);
}

TEST(HostInbox, WorkBeforeTheGameIsHeldAndRunsFirstInItsOrder) {
    setHostInbox(nullptr);
    std::vector<int> order;
    std::thread host([&] {
        // i is captured by value because the task runs long after the loop variable is gone; order
        // outlives the drain, so a reference does.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(postFromHost([&order, i] { order.push_back(i); }));
    });
    host.join();
    EXPECT_EQ(heldHostTasks(), 3u);
    MainQueue queue;
    queue.post([&] { order.push_back(-1); });  // the game's own work, queued before the inbox opened
    // Opening the inbox moves the three held tasks into the queue, behind the -1 that is already
    // there.
    setHostInbox(&queue);
    EXPECT_EQ(heldHostTasks(), 0u);
    EXPECT_TRUE(postFromHost([&] { order.push_back(3); }));
    // Five tasks: the -1, the three held ones and the 3 posted through the open inbox.
    EXPECT_EQ(queue.drain(), 5);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2, 3}));
    setHostInbox(nullptr);
}

TEST(HostInbox, HeldWorkIsBoundedAndDroppedWhenTheGameEnds) {
    // Setting null also drops whatever is still held, so the count starts from zero.
    setHostInbox(nullptr);
    LogCapture capture;
    int ran = 0;
    // Fills the hold to its limit; the next two posts are turned away, and the poster learns it
    // from the false result.
    for (size_t i = 0; i < kMostHeldHostTasks; ++i) ASSERT_TRUE(postFromHost([&] { ++ran; }));
    EXPECT_FALSE(postFromHost([&] { ++ran; }));
    EXPECT_FALSE(postFromHost([&] { ++ran; }));
    // Two posts were refused but the warning comes once.
    EXPECT_EQ(capture.count("calls before the game was ready; later ones are dropped"), 1);
    // Null set over held tasks discards them and logs how many: 1024, without the two refused.
    setHostInbox(nullptr);
    EXPECT_EQ(capture.count("1024 call(s) held for a game that never ran; dropped"), 1);
    // A queue opened afterwards gets none of the dropped tasks, so ran stays 0.
    MainQueue queue;
    setHostInbox(&queue);
    EXPECT_EQ(queue.drain(), 0);
    EXPECT_EQ(ran, 0);
    setHostInbox(nullptr);
}

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        // False where U+FFFD took the place of bad bytes, which cannot be recovered. A bad
        // sequence gives one replacement, not one per byte: "\xe2\x9c" becomes a single U+FFFD.
        bool roundTrips;
    } cases[] = {
        {"Saved_Image.png", u"Saved_Image.png", true},
        {"", u"", true},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
        {"Zuckerfee \xc3\xa9", u"Zuckerfee \u00e9", true},
        {"\xe2\x9c\xa8", u"\u2728", true},
        {"\xf0\x9f\x8e\x84 tree", u"\U0001F384 tree", true},  // outside the BMP: a surrogate pair
        {"\xff", u"\uFFFD", false},                           // never a UTF-8 byte
        {"\xc3", u"\uFFFD", false},                           // truncated
        {"\xe2\x9c", u"\uFFFD", false},
        {"\xc0\xaf", u"\uFFFD", false},                       // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD", false},                   // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD", false},               // past U+10FFFF
        {"\x80x", u"\uFFFDx", false},                         // stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        if (c.roundTrips) {
            EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        }
    }
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, u'\xD800')), "\xef\xbf\xbd") << "a lone surrogate";
    // A low surrogate with no high one before it becomes EF BF BD, the UTF-8 form of U+FFFD, and
    // the x after it is kept.
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"\xDC00x", 2)), "\xef\xbf\xbdx");
}

TEST(BuildSettings, DefaultsHaveTheShapesTheHostAndStoreExpect) {
    EXPECT_STREQ(build::kHostClassPath, "org/sugarplum/game/AppActivity");
    // Built from kPackageId, so changing the package without the store link fails here.
    EXPECT_EQ(std::string(build::kStoreUrl),
              std::string("https://play.google.com/store/apps/details?id=") + build::kPackageId);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(std::string(build::kDeveloperUrl).rfind("https://play.google.com/store/apps/developer?id=", 0), 0u);
    EXPECT_NE(std::string(build::kSupportEmail).find('@'), std::string::npos);
    EXPECT_STREQ(build::kAppTitle, "Sugarplum");
    EXPECT_EQ(std::string(build::kAppLovinSdkKey).size(), 86u);
}

}  // namespace
}  // namespace sp
