// The resident memory of a long headless game drawn on offscreen GL stays bounded: over a hundred
// scene changes and over a long idle run on one screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "main/game_session.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "tests/resident_memory.h"

namespace {

// What the driver and the texture cache settle on is reached in the first scenes; the runs below
// would grow by hundreds of megabytes if frames piled up in the driver.
constexpr size_t kAllowedGrowth = 64u << 20;

std::string grown(size_t before, size_t after) {
    return "grew by " + std::to_string((static_cast<long long>(after) - static_cast<long long>(before)) >> 20) + " MiB";
}

// Nothing swaps a headless surface: unless each frame is flushed, the driver keeps every frame's
// commands and vertex data queued and the process grows on a screen that does not change.
TEST(HeadlessFrames, AreFlushedSoAStaticScreenDoesNotGrow) {
    constexpr int kSprites = 400, kSide = 64, kWarmUpFrames = 60, kFrames = 1800;  // 30 s of game time
    constexpr float kDt = 1.0f / 60;
    auto platform = sp::Platform::createHeadless();
    ASSERT_TRUE(platform);
    sp::Engine engine;
    platform->attach(engine);
    auto frame = platform->textures().generated("dot", [] {
        sp::Image img(kSide, kSide);
        for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = 128;
        return img;
    });
    sp::Scene* scene = sp::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        sp::Sprite* s = sp::Sprite::createWithFrame(frame);
        s->setPosition(static_cast<float>(i % 10 * kSide), static_cast<float>(i / 10 * kSide % 1136));
        scene->addChild(s);
    }
    engine.director().runWithScene(scene);
    for (int i = 0; i < kWarmUpFrames; ++i) platform->frame(engine.director(), kDt);
    const size_t before = sptest::residentBytes();
    ASSERT_GT(before, 0u);
    for (int i = 0; i < kFrames; ++i) platform->frame(engine.director(), kDt);
    const size_t after = sptest::residentBytes();
    EXPECT_LT(after, before + kAllowedGrowth) << grown(before, after);
    engine.director().end();
}

class HeadlessMemory : public ::testing::Test {
protected:
    void SetUp() override {
        sp::setLogToStderr(false);
        dir_ = sp::makeTemporaryDirectory("sugarplum-memory");
        ASSERT_FALSE(dir_.empty());
        sp_main::SessionConfig c;
        c.dataDir = dir_;
        c.resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
        c.offscreenGl = true;
        game_ = std::make_unique<sp_main::GameSession>(c);
        ASSERT_TRUE(game_->drawsForReal());
        game_->start();
        game_->advance(7.0);  // past the splash, at home
        ASSERT_EQ(game_->runningScreen(), "Main_Scrren");
    }
    void TearDown() override {
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::unique_ptr<sp_main::GameSession> game_;
    std::string dir_;
};

TEST_F(HeadlessMemory, AHundredSceneChangesKeepTheResidentSetBounded) {
    constexpr int kChanges = 100, kFramesPerScene = 20;
    auto change = [&](int i) {
        sp::Scene* next = i % 2 ? Level_Map::createScene() : Main_Scrren::createScene();
        game_->engine().director().replaceScene(next);
        for (int f = 0; f < kFramesPerScene; ++f) game_->frame();
    };
    change(1);
    change(2);
    const size_t before = sptest::residentBytes();
    ASSERT_GT(before, 0u);
    for (int i = 1; i <= kChanges; ++i) change(i);
    EXPECT_EQ(game_->runningScreen(), "Main_Scrren");
    const size_t after = sptest::residentBytes();
    EXPECT_LT(after, before + kAllowedGrowth) << grown(before, after);
}

TEST_F(HeadlessMemory, ALongIdleRunKeepsTheResidentSetBounded) {
    constexpr double kIdleSeconds = 90;
    const size_t before = sptest::residentBytes();
    ASSERT_GT(before, 0u);
    game_->advance(kIdleSeconds);
    const size_t after = sptest::residentBytes();
    EXPECT_LT(after, before + kAllowedGrowth) << grown(before, after);
}

}  // namespace
