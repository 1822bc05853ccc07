// The one wiring of every host: a host on a wall clock of its own gets its ads, the trace hears what
// was logged before it attached and what other threads log, in the frame that handed it over.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "main/game_session.h"
#include "main/game_wiring.h"
#include "main/trace_writer.h"
#include "tests/engine_services/temp_dir.h"
#include "tests/scripted_clock.h"

namespace {

// Runs a wired game whole, with recorders in place of the platform's audio, urls and message
// boxes, and judges it by the ad events and trace lines it emits. One test owns the wall clock and
// moves it in step with each frame, pressing Play to reach the level map's ad. The other starts a
// session over a broken settings file, then logs from a second thread and compares the trace
// before and after the next frame.
sp_main::HostServices recordingServices(sp_main::WiredGame& game) {
    sp_main::HostServices s;
    s.audio = std::make_unique<sp::RecordingAudio>(game.engine().clock());
    s.host = std::make_unique<sp::RecordingHostCalls>();
    s.urls = std::make_unique<sp::RecordingUrlOpener>();
    s.messages = std::make_unique<sp::RecordingMessageBox>();
    return s;
}

std::vector<std::string> traceLines(const std::string& text, const std::string& fragment) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

TEST(Wiring, AHostOnItsOwnClockShowsTheBannerAndATestAdThatClosesAfterItsCountdown) {
    sp::test::TempDir dir;
    sp_main::GameConfig config;
    config.dataDir = dir.path();
    config.resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
    config.ads = "fill";
    auto owned = std::make_unique<sp::test::ScriptedWallClock>();
    // Taken before the move below, which leaves `owned` empty; the test still has to move the
    // clock once the game holds it.
    sp::test::ScriptedWallClock& clock = *owned;
    sp_main::WiredGame game(config, std::move(owned), nullptr);
    game.attach(recordingServices(game));
    std::vector<std::string> shown;
    game.ads().simulation().addObserver([&](const sp::AdEvent& e) {
        if (e.op == sp::AdOp::Show) shown.push_back(e.network + "/" + e.placement);
    });
    game.start();
    // The wall clock and the frame step advance by the same 1/60 s. The loop ends on the first
    // frame at or past `t`, so a `t` already reached runs no frame.
    auto runUntil = [&](double t) {
        while (game.time() < t) {
            clock.now += 1.0 / 60;
            game.frame(1.0f / 60);
        }
    };
    runUntil(7.2);  // home takes taps 3.6 s after it appears at 3.1 s
    game.engine().director().injectTouch(sp::TouchPhase::Began, 0, {130, 686});  // Play
    game.frame(1.0f / 60);
    game.engine().director().injectTouch(sp::TouchPhase::Ended, 0, {130, 686});
    runUntil(10.5);
    EXPECT_GT(game.ads().simulation().bannerStripHeight(), 0.0f) << "a banner is on screen";
    ASSERT_TRUE(game.ads().simulation().fullScreen().has_value()) << "the level map's interstitial is up";
    EXPECT_FALSE(game.ads().simulation().canClose());
    // Counted from now rather than from when the ad appeared, so the full countdown has surely
    // passed.
    runUntil(game.time() + sp::AdSimulation::kCloseAfterSeconds);
    EXPECT_TRUE(game.ads().simulation().closeFullScreen());
    EXPECT_GE(shown.size(), 2u);
}

TEST(Wiring, TheTraceHearsTheStoresLinesAtOpenAndOtherThreadsLinesInTheFrameThatHandsThemOver) {
    sp::test::TempDir dir;
    {
        // The enclosing braces close the stream, so all 4096 bytes are written out before the
        // session opens the folder.
        std::ofstream bad(dir.path() + "settings.sqlite");
        bad << std::string(4096, 'x');  // not a database: moved aside as the store opens
    }
    sp_main::SessionConfig c;
    c.dataDir = dir.path();
    c.resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
    sp_main::GameSession game(c);
    std::ostringstream out;
    sp_main::TraceWriter trace(out, game.wired());
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> heardOn;
    const sp::ListenerId sink = sp::addLogSink([&](const std::string&) { heardOn.push_back(std::this_thread::get_id()); });
    game.start();
    game.advance(1.0);
    std::thread worker([] { sp::log("written on a worker thread"); });
    // Joined before the snapshot, so the line's absence from `before` can't be put down to a
    // worker that had yet to log.
    worker.join();
    const std::string before = out.str();
    game.frame();
    // The sink holds `heardOn` by reference, so it is removed while the vector still exists.
    sp::removeLogSink(sink);
    trace.finish();

    const std::vector<std::string> moved = traceLines(out.str(), "moved aside");
    ASSERT_EQ(moved.size(), 1u) << out.str().substr(0, 600);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(moved[0].rfind("{\"t\":0.000,\"ev\":\"log\"", 0), 0u) << moved[0];
    EXPECT_EQ(before.find("written on a worker thread"), std::string::npos) << "not before a frame hands it over";
    const std::vector<std::string> worker_ = traceLines(out.str(), "written on a worker thread");
    ASSERT_EQ(worker_.size(), 1u);
    // Stamped with the frame that handed it over: 1.0 s advanced plus one frame of 1/60 s is
    // 1.0167, printed as 1.017.
    EXPECT_EQ(worker_[0].rfind("{\"t\":1.017,", 0), 0u) << worker_[0];
    for (const std::thread::id& id : heardOn) EXPECT_EQ(id, mainThread);
}

}  // namespace
