// The level gate: a waiting scene in front of a level whose files are not in yet.
#include "main/web_level_gate.h"

#include <array>
#include <utility>

#include "app/scene_conventions.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"

namespace sp_main {
namespace {

// The page's loading screen lies over the canvas while it waits; under it, the page's plum.
constexpr sp::Color4B kBackdrop{42, 21, 56, 255};
// Names the scheduled poll; schedule and unschedule must use the same key.
constexpr char kPollKey[] = "levelFilesIn";

// File-level state, because the gates are plain functions without captures.
LevelFiles g_files;
// The factories the gates replaced, at index level - 1.
std::array<sp_app::SceneFactory, sp_app::kLevelCount> g_activities{};

class LevelLoading : public sp::Layer {
public:
    static sp::Scene* createScene(int level) {
        sp::Scene* scene = sp::Scene::create();
        auto* layer = new LevelLoading(level);
        layer->autorelease();
        layer->setName("LevelLoading");
        if (layer->init()) scene->addChild(layer);
        return scene;
    }

    bool init() override {
        if (!sp::Layer::init()) return false;
        addChild(sp::LayerColor::create(kBackdrop), -1);
        sp::log("Web: level %d's files are not in yet: the loading screen stays until they are", level_);
        // Interval 0 polls every frame.
        schedule([this](float) { poll(); }, 0, kPollKey);
        return true;
    }

private:
    explicit LevelLoading(int level) : level_(level) {}

    void poll() {
        if (!g_files.ready(level_)) {
            g_files.showWaiting(level_);
            return;
        }
        // Stops polling before the transition, so no later frame of the fade starts a second one.
        unschedule(kPollKey);
        g_files.hideWaiting();
        sp::log("Web: level %d's files are in", level_);
        sp_app::goToScene(g_activities[level_ - 1](), sp_app::kFadeSeconds);
    }

    int level_;
};

// A level factory takes no argument, so each level gets its own instance: gated<0> opens level 1.
// Readiness is asked each time the level is opened.
template <int Index>
sp::Scene* gated() {
    const int level = Index + 1;
    return g_files.ready(level) ? g_activities[Index]() : LevelLoading::createScene(level);
}

// Expands 0, 1, 2... into &gated<0>, &gated<1>, &gated<2>..., so a new level needs no edit here.
template <size_t... I>
constexpr std::array<sp_app::SceneFactory, sizeof...(I)> gatedFactories(std::index_sequence<I...>) {
    return {&gated<int(I)>...};
}

}  // namespace

void gateLevels(sp_app::ScreenFactories& screens, LevelFiles files) {
    // Replaced on every call, even when the factories are already gated.
    g_files = std::move(files);
    constexpr auto kGated = gatedFactories(std::make_index_sequence<sp_app::kLevelCount>());
    // `levels` may not be longer than kLevelCount, the size of both arrays indexed here.
    for (size_t i = 0; i < screens.levels.size(); ++i) {
        // Already gated: keep the activity it opens.
        if (screens.levels[i] == kGated[i]) continue;
        // Save first, then replace: in the other order the gate would be stored as its own
        // activity and call itself without end.
        g_activities[i] = screens.levels[i];
        if (screens.levels[i]) screens.levels[i] = kGated[i];
    }
}

}  // namespace sp_main
