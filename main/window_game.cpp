// A player's game in a window: the host's services of a desktop or a web page around the wired game.
#include "main/window_game.h"

#include <algorithm>
#include <thread>

#include "engine/audio/sdl_audio.h"
#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/widgets/dialog_message_box.h"

namespace sp_main {
namespace {

// A longer gap (a debugger stop, a hidden browser tab) moves the game on by this much only.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr char kIconFile[] = "sugarplum_icon.png";  // resources/generator/desktop_art.cpp

// A player's game differs from the last one: its random source starts from the time of day.
GameConfig windowConfig(const Options& o, const std::string& writableDir) {
    GameConfig c;
    c.dataDir = writableDir;
    c.resourcesDir = o.resources;
    c.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    c.ads = o.ads;
    c.parentalGate = o.parentalGate;
    c.fullRedraw = o.fullRedraw;
    return c;
}

}  // namespace

WindowGame::WindowGame(const Options& o, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
                       std::unique_ptr<sp::UrlOpener> urls, std::unique_ptr<sp::Clock> clock)
    : platform_(platform.get()), game_(windowConfig(o, writableDir), std::move(clock), std::move(platform)) {
    // Minimising the window or losing its focus is the app's pause.
    platform_->onBackground = [this] { game_.toBackground(); };
    platform_->onForeground = [this] { game_.toForeground(); };
    HostServices s;
    s.audio = std::make_unique<sp::SdlAudio>(game_.files());
    s.host = std::make_unique<sp::DesktopHostCalls>();
    s.urls = std::move(urls);
    s.messages = std::make_unique<sp::DialogMessageBox>(game_.engine());
    s.messages->addObserver([](const sp::MessageEvent& m) { sp::log("Message: %s: %s", m.title.c_str(), m.text.c_str()); });
    game_.attach(std::move(s));
    platform_->setLetterboxColour(kBarColour);
    setIcon();
}

void WindowGame::setIcon() {
    const std::string path = game_.files().fullPath(kIconFile);
    sp::Image icon;
    std::string why;
    if (path.empty() || !sp::loadPngFile(path, icon, why)) {
        sp::log("Window: no icon %s%s%s", kIconFile, why.empty() ? "" : ": ", why.c_str());
        return;
    }
    platform_->setWindowIcon(icon);
}

void WindowGame::start() {
    game_.start();
    last_ = game_.engine().clock().seconds();
    nextFrame_ = lastPresent_ = std::chrono::steady_clock::now();
}

void WindowGame::waitForNextFrame() {
    sp::Platform& p = *platform_;
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / p.refreshRate()));
    const auto now = std::chrono::steady_clock::now();
    // Some drivers accept a swap interval and do not wait: a frame that came much sooner than the
    // display's is paced as if there were no vsync.
    const bool waited = p.hasVsync() && game_.engine().director().isAnimating() && now - lastPresent_ > interval * 3 / 4;
    lastPresent_ = now;
    if (waited) {
        nextFrame_ = now;
        return;
    }
    // A frame that ran late starts the count again rather than hurrying the ones after it.
    nextFrame_ = std::max(nextFrame_ + interval, now);
    std::this_thread::sleep_until(nextFrame_);
    lastPresent_ = nextFrame_;
}

bool WindowGame::frame() {
    if (!platform_->pollEvents(game_.engine().director())) return false;
    const double now = game_.engine().clock().seconds();
    const float dt = std::clamp(static_cast<float>(now - last_), 0.0f, kLongestFrameSeconds);
    last_ = now;
    game_.frame(dt);
    if (!game_.engine().director().isAnimating() && platform_->takeExposed()) game_.redraw();
    return true;
}

}  // namespace sp_main
