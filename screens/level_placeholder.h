// The scene a level opens while its activity is not built: its card and the settings panel, so the
// way back to the level map works.
//
//   sp::Scene* s = LevelPlaceholder::createScene(3);
#pragma once

#include "engine/core/sprite.h"

class SettingPanel;

class LevelPlaceholder : public sp::Layer {
public:
    static sp::Scene* createScene(int level);
    bool init() override;

    int level = 0;
    SettingPanel* panel = nullptr;
};
