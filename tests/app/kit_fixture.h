// A bare engine for the activity kit: a running scene with one layer, recording audio and an
// in-memory settings store, stepped on the virtual clock at 60 frames per second.
//
//   class DoneButtonTest : public KitTest {};
//   TEST_F(DoneButtonTest, ...) { until(1.0); EXPECT_EQ(plays("tap button.mp3"), 1); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/storage/settings_store.h"

class KitTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        engine.setAudio(&audio);
        engine.setStore(&store);
        store.addObserver([this](const sp::SettingsWrite& w) { writes.push_back(w); });
        scene = sp::Scene::create();
        layer = sp::Layer::create();
        scene->addChild(layer);
        engine.director().runWithScene(scene);
        engine.director().step(kDt);
    }
    void TearDown() override {
        engine.setAudio(nullptr);
        engine.setStore(nullptr);
    }
    // Steps until `seconds` of game time have passed since start-up.
    void until(double seconds) {
        while (engine.director().time() + 1e-9 < seconds) engine.director().step(kDt);
    }
    double now() { return engine.director().time(); }
    // Effects played with this file so far.
    int plays(const std::string& file) const {
        int n = 0;
        for (const sp::AudioRecord& r : audio.records())
            if (r.event.op == sp::AudioOp::PlayEffect && r.event.file == file) ++n;
        return n;
    }
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const sp::AudioRecord& r : audio.records())
            if (r.event.op == sp::AudioOp::PlayEffect) files.push_back(r.event.file);
        return files;
    }

    sp::Engine engine;
    sp::RecordingAudio audio{engine.clock()};
    sp::SettingsStore store{sp::SettingsStore::kInMemory, engine.clock()};
    std::vector<sp::SettingsWrite> writes;
    sp::Scene* scene = nullptr;
    sp::Layer* layer = nullptr;
};
