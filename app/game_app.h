// The game's application object: start-up, background and foreground, and the two audio switches.
//
//   GameApp* app = sp_app::appEntryPoint();       // once, when the library is loaded
//   app->applicationDidFinishLaunching();          // the platform, once the surface exists
//   GameApp::setMusicStatus(0);                    // music off: stored at once, music volume 0
//   GameApp::setSoundStatus(1);                    // effects on: stored at once, effects volume 0.6
//
// The first scene, and how to make a view on platforms that may start without one, come from
// sp_app::services() (app/game_services.h), filled in by the entry point.
#pragma once

#include "engine/core/application.h"

class GameApp : public sp::Application {
public:
    ~GameApp() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    static void setMusicStatus(float status);
    static void setSoundStatus(float status);
};

namespace sp_app {

constexpr float kMusicOnVolume = 0.6f;
constexpr float kEffectsOnVolume = 0.6f;
constexpr float kMusicAfterForeground = 0.1f;
constexpr float kEffectsAfterForeground = 1.0f;
constexpr char kLevelInfoFile[] = "LevelInfo.plist";
constexpr char kDefaultViewTitle[] = "spinedemo";

// The native entry point: makes the one GameApp, replacing (and destroying) an earlier one.
GameApp* appEntryPoint();
// The GameApp the entry point made last, or null.
GameApp* currentGameApp();
// Destroys it (tests and the desktop runner at exit).
void destroyGameApp();

}  // namespace sp_app
