// The desktop host's methods: exit dialog, loading bar, network, share sheet.
#include "main/desktop_host.h"

#include <ctime>

#include "bridge/comman_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"

namespace sp_main {
namespace {

constexpr char kShotPrefix[] = "Sugarplum ";
constexpr int kMostSameSecondShots = 100;

// "Sugarplum 2027-01-03 08-45-12.png", or with " (2)" ... when that name is taken.
std::string freeShotName(const std::string& dir) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    const std::string base = dir + kShotPrefix + stamp;
    if (!sp::Files::exists(base + ".png")) return base + ".png";
    for (int n = 2; n <= kMostSameSecondShots; ++n) {
        const std::string name = base + " (" + std::to_string(n) + ").png";
        if (!sp::Files::exists(name)) return name;
    }
    return std::string();
}

}  // namespace

const sp::ExitDialogLook kExitDialogLook{"Exit_Panel.png", "Exit_Stay.png", "Exit_Leave.png"};

DesktopHost::DesktopHost(WindowGame& game, std::string picturesDir)
    : game_(game), picturesDir_(std::move(picturesDir)) {
    sp::DesktopHostCalls& host = game.host();
    host.defineVoid("showExitPop", [this] {
        sp::ExitDialog::show(game_.engine().director().getRunningScene(), kExitDialogLook, [this] { quit_ = true; });
    });
    host.defineVoid("showLoadingBar", [] { sp::log("Desktop: preparing the share"); });
    host.defineVoid("hideLoadingBar", [] {});
    host.defineBool("isConnected", [] { return true; });
    host.defineVoidWithString("sharePhoto", [this](const std::string& path) { share(path); });
}

// The share sheet's part on the desktop: the picture is kept where the user keeps pictures, under a
// name of its own, so that the next share does not replace it as the writable directory's copy is.
void DesktopHost::share(const std::string& path) {
    std::optional<std::string> bytes = sp::Files::readFile(path);
    const std::string target = bytes && sp::makeDirectories(picturesDir_) ? freeShotName(picturesDir_) : std::string();
    if (!bytes || target.empty() || !sp::Files::writeFileAtomic(target, *bytes)) {
        sp::log("Desktop: the screenshot %s could not be kept in %s", path.c_str(), picturesDir_.c_str());
    } else {
        lastShared_ = target;
        sp::log("Desktop: screenshot saved as %s", target.c_str());
    }
    sp::postFromHost([] { CommanBridge::getInstance()->shareDone(); });
}

}  // namespace sp_main
