// One engine per test for the bridge and the ad layer: recording backends, an in-memory settings
// store, the virtual clock, a running scene, the game's generated images and a fresh AdNetwork.
//
//   class MyTest : public BridgeTest {};
//   TEST_F(MyTest, Something) {
//       ads().showFullAd();                         // AdNetwork::getInstance() over recording plug-ins
//       plugins.setReady("video", true);  host.setAnswer("showApplovinFullAd", true);
//       frames(60);                                 // one second at 60 frames a second
//       EXPECT_EQ(urls.events().back().url, ...);
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_services.h"
#include "app/globals.h"
#include "bridge/ad_network.h"
#include "engine/ads/recording_ad_plugins.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/host/host_calls.h"
#include "engine/host/host_inbox.h"
#include "engine/host/message_box.h"
#include "engine/host/url_opener.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "main/headless_textures.h"
#include "tests/engine_services/temp_dir.h"

class BridgeTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;
    static constexpr float kWindowHeight = 1136;

    BridgeTest() {
        sp_app::resetSharedGlobals();
        screenSize = {640, 1136};
        CurscreenSize = {640, kWindowHeight};
        files.addSearchPath(SP_TEST_RESOURCES_DIR);
        engine.setStore(&store);
        engine.setAudio(&audio);
        engine.setHost(&host);
        engine.setUrls(&urls);
        engine.setMessages(&messages);
        engine.setFiles(&files);
        engine.setTextures(&textures);
        store.setFloat("AdScaleRatio", 1.0f);
        host.setAnswer("isConnected", true);
        sp::setHostInbox(&engine.mainQueue());
        AdNetwork::destroyInstance();
        sp_app::services().adPlugins = plugins.plugins();
        scene = sp::Scene::create();
        engine.director().runWithScene(scene);
    }
    ~BridgeTest() override {
        sp::setHostInbox(nullptr);
        AdNetwork::destroyInstance();
        engine.director().end();
    }

    AdNetwork& ads() { return *AdNetwork::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.director().step(kDt);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Host methods called, in order, with "=true"/"=false" after boolean ones.
    std::vector<std::string> hostCalls() const {
        std::vector<std::string> out;
        for (const sp::HostCallEvent& e : host.events()) {
            std::string s = e.call.method;
            if (e.call.kind == sp::HostCallKind::Bool) s += e.result.value ? "=true" : "=false";
            if (!e.result.found) s += " (missing)";
            out.push_back(s);
        }
        return out;
    }

    sp::test::TempDir dir;
    sp::Engine engine;
    sp::SettingsStore store{sp::SettingsStore::kInMemory, *engine.virtualClock()};
    sp::RecordingAudio audio{*engine.virtualClock()};
    sp::RecordingHostCalls host;
    sp::RecordingUrlOpener urls;
    sp::RecordingMessageBox messages;
    sp::Files files{dir.path()};
    sp_main::HeadlessTextures textures{files};
    sp::RecordingAdPlugins plugins;
    sp::Scene* scene = nullptr;
};
