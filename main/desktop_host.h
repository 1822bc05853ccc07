// What the host activity does, done the desktop way: the exit dialog drawn in the game's look, the
// share sheet as a dated copy of the screenshot in the user's pictures folder, always online.
//
//   sp_main::WindowGame game(...);
//   sp_main::DesktopHost host(game);               // defines the host's methods on game.host()
//   game.start();
//   while (!host.quitRequested() && game.frame()) {}
#pragma once

#include <string>

#include "engine/storage/files.h"
#include "engine/widgets/exit_dialog.h"
#include "main/window_game.h"

namespace sp_main {

// The exit dialog's pictures (resources/generator/desktop_art.cpp).
extern const sp::ExitDialogLook kExitDialogLook;

class DesktopHost {
public:
    explicit DesktopHost(WindowGame& game, std::string picturesDir = sp::desktopPicturesDir());
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // "leave" was chosen in the exit dialog.
    bool quitRequested() const { return quit_; }
    // Where the last shared screenshot was copied ("" before any).
    const std::string& lastShared() const { return lastShared_; }

private:
    void share(const std::string& path);

    WindowGame& game_;
    std::string picturesDir_;
    std::string lastShared_;
    bool quit_ = false;
};

}  // namespace sp_main
