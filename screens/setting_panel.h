// The gear panel every activity carries: back to the level map, music on and off, screenshot and
// share; it also owns the back key inside the activities.
//
//   panel = SettingPanel::create();
//   addChild(panel, 100);
//   panel->setPosition(-330, 570);        // the gear then sits at (58, 1075) in the scene
#pragma once

#include <array>
#include <string>

#include "engine/widgets/menu.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class SettingPanel : public sp::Layer {
public:
    static SettingPanel* create();
    ~SettingPanel() override;
    bool init() override;

    void settingAction(sp::MenuItemImage* sender);
    void jellyEffect(sp::Node* button);
    void enablePanel();
    void disablePanel();
    void navigationLevel();
    void afterCaptured(bool succeeded, const std::string& path);
    void onKeyReleased(sp::KeyCode key, sp::Event* event);
    void enableKeypad();

    enum Tag { kGearTag = 101, kLevelMapTag = 102, kMusicTag = 103, kShareTag = 104 };
    static constexpr int kPanelZ = 100;
    static constexpr int kSlidesRight = 2;

    std::array<sp::MenuItemImage*, 4> settingButton{};
    sp::Menu* menu = nullptr;
    int32_t panelState = 0;
    int32_t openingStyle = 0;
    sp::EventListenerKeyboard* keyListener = nullptr;

private:
    SettingPanel() = default;
    void reenableAfter(float seconds);
    void openPanel();
    void closePanel();
    void shareScreenshot();
};
