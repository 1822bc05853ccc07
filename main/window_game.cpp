// A player's game in a window: the host's services of a desktop or a web page around the wired game.
#include "main/window_game.h"

#include <algorithm>

#include "engine/audio/sdl_audio.h"
#include "engine/core/log.h"
#include "engine/widgets/dialog_message_box.h"

namespace sp_main {
namespace {

// A longer gap (a debugger stop, a hidden browser tab) moves the game on by this much only.
constexpr float kLongestFrameSeconds = 0.1f;

GameConfig windowConfig(const Options& o, const std::string& writableDir, const sp::Clock& clock) {
    GameConfig c;
    c.dataDir = writableDir;
    c.resourcesDir = o.resources;
    c.seed = static_cast<uint64_t>(clock.milliseconds());
    c.ads = o.ads;
    c.parentalGate = o.parentalGate;
    c.fullRedraw = o.fullRedraw;
    return c;
}

}  // namespace

WindowGame::WindowGame(const Options& o, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
                       std::unique_ptr<sp::UrlOpener> urls)
    : game_(windowConfig(o, writableDir, sp::RealClock()), std::make_unique<sp::RealClock>(), std::move(platform)) {
    HostServices s;
    s.audio = std::make_unique<sp::SdlAudio>(game_.files());
    s.host = std::make_unique<sp::DesktopHostCalls>();
    s.urls = std::move(urls);
    s.messages = std::make_unique<sp::DialogMessageBox>(game_.engine());
    s.messages->addObserver([](const sp::MessageEvent& m) { sp::log("Message: %s: %s", m.title.c_str(), m.text.c_str()); });
    game_.attach(std::move(s));
}

void WindowGame::start() {
    game_.start();
    last_ = std::chrono::steady_clock::now();
}

bool WindowGame::frame() {
    if (!game_.platform()->pollEvents(game_.engine().director())) return false;
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last_).count(), kLongestFrameSeconds);
    last_ = now;
    game_.frame(dt);
    return true;
}

}  // namespace sp_main
