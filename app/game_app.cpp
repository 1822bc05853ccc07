// Start-up, lifecycle and audio switches of the game.
#include "app/game_app.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/file_events.h"
#include "app/game_services.h"
#include "app/globals.h"
#include "app/settings_keys.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/plist.h"
#include "engine/storage/settings_store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kContentScale = 1.0f;
constexpr int kReviewCancelledForNow = 2;

std::unique_ptr<GameApp>& appSlot() {
    static std::unique_ptr<GameApp> app;
    return app;
}

sp::Audio* audio() { return sp::Engine::current().audio(); }

void setVolumes(float music, float effects) {
    if (sp::Audio* a = audio()) {
        a->setMusicVolume(music);
        a->setEffectsVolume(effects);
    }
}

// One commit for all of it: a kill half-way through must not leave the flag set with level 1 locked,
// since the seeding would then never run again.
void seedFirstLaunch(sp::SettingsStore& store) {
    store.together([&store] {
        using namespace sp_app::key;
        store.setBool(kIsGameLaunchFirstTime, true);
        store.setBool(kIsMusicOn, true);
        store.setBool(kIsSoundOn, true);
        store.setInt(kIsReviewCancle, 0);
        store.setInt(kPrvDay, 0);
        store.setInt(kStartDay, 0);
        store.setInt(kTotalSpin, 0);
        store.setInt(kVideoChances, firstTimeAvalableNoOfChanceToViewVideo);
        store.setInt(kVideoChancesForSpin, firstTimeAvalableNoOfChanceToViewVideoForSpin);
        isSpinEnable = true;
        store.setBool(kIsSpinEnable, isSpinEnable);
        for (int level = 1; level <= sp_app::kSeededLevelKeys; ++level)
            store.setBool(sp_app::levelInfoKey(level), level == 1);
        return true;  // a failed write fails the whole seeding by itself
    });
}

// True when any "Level_info_%d" key was ever written: the store has been played on.
bool holdsProgress(const sp::SettingsStore& store) {
    for (int level = 1; level <= sp_app::kSeededLevelKeys; ++level)
        if (store.typeOf(sp_app::levelInfoKey(level))) return true;
    return false;
}

// The first-launch flag reads false when it is absent, and also when a foreign row holds it with
// another type. Only the first means a first launch; seeding over the second would relock levels.
bool needsSeeding(sp::SettingsStore& store) {
    using sp_app::key::kIsGameLaunchFirstTime;
    if (store.getBool(kIsGameLaunchFirstTime)) return false;
    const std::optional<sp::SettingType> type = store.typeOf(kIsGameLaunchFirstTime);
    if (!type || *type == sp::SettingType::Bool || !holdsProgress(store)) return true;
    sp::log("Start-up: \"%s\" is not stored as a bool but the store holds progress; repairing it, not seeding",
            kIsGameLaunchFirstTime);
    store.setBool(kIsGameLaunchFirstTime, true);
    return false;
}

// What a foreign row's text means as an unlock: "true", "yes", "on" or a non-zero number. Anything
// else (empty, "false", "0", unreadable text) stays locked.
bool unlockedByText(const std::string& text) {
    std::string word;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isspace(byte)) word += static_cast<char>(std::tolower(byte));
    }
    if (word == "true" || word == "yes" || word == "on") return true;
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(number) && number != 0;
}

// A level key held by a row of another type (an integer 1, the text "true") reads as locked; the
// player's unlock would be lost. Such rows are rewritten as the bool they mean, in one commit.
void repairLevelKeys(sp::SettingsStore& store) {
    std::vector<std::pair<std::string, bool>> repairs;
    for (int level = 1; level <= sp_app::kSeededLevelKeys; ++level) {
        const std::string key = sp_app::levelInfoKey(level);
        const std::optional<std::string> text = store.valueText(key);
        const std::optional<sp::SettingType> type = store.typeOf(key);
        if (!text || type == sp::SettingType::Bool) continue;
        repairs.emplace_back(key, unlockedByText(*text));
        sp::log("Start-up: \"%s\" is stored as a %s, not a bool; repairing it as %s", key.c_str(),
                type ? sp::settingTypeName(*type) : "foreign type", repairs.back().second ? "true" : "false");
    }
    if (repairs.empty()) return;
    store.together([&store, &repairs] {
        for (const auto& [key, unlocked] : repairs)
            if (!store.setBool(key, unlocked)) return false;
        return true;
    });
}

// The level-information file goes to the writable directory once; an existing copy is kept.
void copyLevelInfo(const sp::Files& files) {
    const std::string resource = files.fullPath(sp_app::kLevelInfoFile);
    if (resource.empty()) {
        sp::log("Start-up: resource %s is missing; not copied", sp_app::kLevelInfoFile);
        return;
    }
    const std::optional<std::string> bytes = sp::Files::readFile(resource);
    if (!bytes) return;
    sp::parsePlist(*bytes, sp_app::kLevelInfoFile);  // loaded once, as a check; the copy is the bytes
    const std::string target = files.writablePath() + sp_app::kLevelInfoFile;
    if (sp::Files::exists(target)) return;
    sp_app::reportFileWritten(target, sp::Files::writeFileAtomic(target, *bytes));
}

// One commit, so a kill cannot leave today marked as recorded with the rest of the record missing.
void recordDay(sp::SettingsStore& store, const sp::CalendarDate& today) {
    using namespace sp_app;
    if (store.getInt(lastDateKey(today, 0)) != 0) return;
    store.together([&store, &today] {
        store.setInt(lastDateKey(today, 0), 1);
        store.setInt(lastDateKey(today, 1), today.day);
        store.setInt(lastDateKey(today, 2), today.month + 1);
        store.setInt(lastDateKey(today, 3), today.yearsSince1900);
        store.setInt(key::kPrvDay, 0);
        store.setInt(key::kStartDay, 1);
        return true;
    });
}

}  // namespace

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() { setGLContextAttrs(sp::GLContextAttrs{8, 8, 8, 8, 24, 8}); }

bool GameApp::applicationDidFinishLaunching() {
    sp::Engine& engine = sp::Engine::current();
    sp::Director& director = engine.director();

    CurscreenSize = director.getFrameSizeInPixels();
    const sp_app::GameServices& wired = sp_app::services();
    const sp_app::ViewHooks& view = wired.view;
    if (view.createView && !(view.hasView && view.hasView())) view.createView(sp_app::kDefaultViewTitle);
    director.setAnimationInterval(kFrameSeconds);
    screenSize = {sp_app::kDesignWidth, sp_app::kDesignHeight};
    director.setDesignResolutionSize(screenSize.width, screenSize.height);
    director.setContentScaleFactor(kContentScale);

    if (sp::SettingsStore* store = engine.store()) {
        using namespace sp_app::key;
        store->setFloat(kAdScaleRatio, 1.0f);
        if (needsSeeding(*store)) seedFirstLaunch(*store);
        repairLevelKeys(*store);
        if (store->getInt(kIsReviewCancle) == kReviewCancelledForNow) store->setInt(kIsReviewCancle, 0);
        if (engine.files()) copyLevelInfo(*engine.files());
        recordDay(*store, engine.clock().localDate());
        isMusicOn = store->getBool(kIsMusicOn);
        setMusicStatus(isMusicOn ? 1.0f : 0.0f);
        isSoundOn = store->getBool(kIsSoundOn);
        setSoundStatus(isSoundOn ? 1.0f : 0.0f);
    } else {
        sp::log("Start-up: no settings store attached; settings are not kept");
    }

    if (sp::Scene* first = sp_app::makeScreen(wired.screens.splash, "the first scene"))
        director.runWithScene(first);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    sp::Engine::current().director().stopAnimation();
    setVolumes(0.0f, 0.0f);
}

void GameApp::applicationWillEnterForeground() {
    sp::Engine::current().director().startAnimation();
    if (isMusicOn) setVolumes(sp_app::kMusicAfterForeground, sp_app::kEffectsAfterForeground);
}

void GameApp::setMusicStatus(float status) {
    isMusicOn = status != 0.0f;
    if (sp::SettingsStore* store = sp::Engine::current().store()) store->setBool(sp_app::key::kIsMusicOn, isMusicOn);
    if (sp::Audio* a = audio()) a->setMusicVolume(isMusicOn ? sp_app::kMusicOnVolume : 0.0f);
}

void GameApp::setSoundStatus(float status) {
    isSoundOn = status != 0.0f;
    if (sp::SettingsStore* store = sp::Engine::current().store()) store->setBool(sp_app::key::kIsSoundOn, isSoundOn);
    if (sp::Audio* a = audio()) a->setEffectsVolume(isSoundOn ? sp_app::kEffectsOnVolume : 0.0f);
}

namespace sp_app {

GameApp* appEntryPoint() {
    appSlot().reset();
    appSlot() = std::make_unique<GameApp>();
    return appSlot().get();
}

GameApp* currentGameApp() { return appSlot().get(); }

void destroyGameApp() { appSlot().reset(); }

}  // namespace sp_app
