// The engine context: the core services of one game instance, reachable from game code.
//
//   sp::Engine engine;                       // tests: one per test, installs itself as current
//   engine.director().runWithScene(scene);
//   engine.director().step(1.0f / 60);
//   sp::Engine::current().random().next();   // game code: the installed instance
//   sp::Engine::current().journal().note("gate", {{"state", "shown"}});   // for the trace
//   engine.setGameContext(std::make_unique<MyGameServices>());   // the game's own, carried for it
//   auto canvas = sp::Engine::current().createCanvas(640, 1136);   // see offscreen_canvas.h
//   sp::Engine::current().captureScreen("Saved_Image.png", done);   // the next frame, as a PNG
//
// Platform services (textures, audio, store, host...) are attached by the platform at start-up
// and may be null in logic-only tests. Exactly one Engine is current at a time. Canvases and
// captures come from the attached canvas backend (a renderer's), else from the fallback one, which
// the wiring sets: without a renderer canvases are recorded, not drawn, and captures fail
// (RecordingCanvasBackend, engine/render/recording_canvas.h).
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <utility>
#include <string>

#include "engine/core/action.h"
#include "engine/core/canvas.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/events.h"
#include "engine/core/journal.h"
#include "engine/core/main_queue.h"
#include "engine/core/render_types.h"
#include "engine/core/scheduler.h"

namespace sp {

class Audio;
class Files;
class HostCalls;
class MessageBox;
class SettingsStore;
class UrlOpener;

// What the game keeps on the engine for itself (its services and factories, wired at start-up). The
// engine owns it, outliving the scenes, and never looks inside.
class GameContext {
public:
    virtual ~GameContext() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current() {
        assert(current_ && "No engine: create an sp::Engine before making nodes.");
        return *current_;
    }
    static Engine* currentOrNull() { return current_; }

    Director& director() { return *director_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return events_; }
    MainQueue& mainQueue() { return mainQueue_; }
    Random& random() { return random_; }
    Journal& journal() { return journal_; }

    // The clock the game reads the time of day and the date from (a virtual one by default).
    Clock& clock() { return *clock_; }
    VirtualClock* virtualClock() { return virtualClock_.get(); }
    void setClock(Clock* clock) { clock_ = clock ? clock : virtualClock_.get(); }

    TextureProvider* textures() const { return textures_; }
    void setTextures(TextureProvider* t) { textures_ = t; }

    // Platform services, attached by whoever starts the game; null where a test does not need one.
    Audio* audio() const { return audio_; }
    SettingsStore* store() const { return store_; }
    Files* files() const { return files_; }
    HostCalls* host() const { return host_; }
    UrlOpener* urls() const { return urls_; }
    MessageBox* messages() const { return messages_; }
    void setAudio(Audio* a) { audio_ = a; }
    void setStore(SettingsStore* s) { store_ = s; }
    void setFiles(Files* f) { files_ = f; }
    void setHost(HostCalls* h) { host_ = h; }
    void setUrls(UrlOpener* u) { urls_ = u; }
    void setMessages(MessageBox* m) { messages_ = m; }

    // The platform services' turn in a frame (`now`: frame time in seconds) and as the app goes to
    // the background: the settings store tries again the writes its file could not take yet.
    void serviceFrame(double now);
    void enteringBackground();

    GameContext* gameContext() const { return gameContext_.get(); }
    void setGameContext(std::unique_ptr<GameContext> context) { gameContext_ = std::move(context); }
    // Offscreen canvases and screen captures: on the attached backend, else on the fallback one.
    std::unique_ptr<OffscreenCanvas> createCanvas(int width, int height);
    void captureScreen(const std::string& fileName, CanvasSaved done);
    CanvasBackend* canvasBackend() const { return canvasBackend_; }
    void setCanvasBackend(CanvasBackend* b) { canvasBackend_ = b; }
    void setFallbackCanvasBackend(std::unique_ptr<CanvasBackend> b) { fallbackCanvases_ = std::move(b); }

private:
    CanvasBackend* canvases() const;

    static Engine* current_;
    Engine* previous_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    MainQueue mainQueue_;
    Random random_;
    Journal journal_;
    std::unique_ptr<VirtualClock> virtualClock_;
    Clock* clock_;
    TextureProvider* textures_ = nullptr;
    Audio* audio_ = nullptr;
    SettingsStore* store_ = nullptr;
    Files* files_ = nullptr;
    HostCalls* host_ = nullptr;
    UrlOpener* urls_ = nullptr;
    MessageBox* messages_ = nullptr;
    // Before the director: it goes after the scenes, which may still reach it as they are torn down.
    std::unique_ptr<GameContext> gameContext_;
    CanvasBackend* canvasBackend_ = nullptr;
    std::unique_ptr<CanvasBackend> fallbackCanvases_;
    std::unique_ptr<Director> director_;
};

}  // namespace sp
