// Placeholder activity: the level's card on a plain background, with the settings panel.
#include "screens/level_placeholder.h"

#include <cstdio>

#include "app/scene_conventions.h"
#include "screens/setting_panel.h"

namespace {
// The backdrop is fully opaque and goes in at z -1, below the card at z 0 and the panel at z 100.
constexpr sp::Color4B kBackdrop{250, 232, 240, 255};
constexpr sp::Vec2 kCardAt{320, 568};
constexpr sp::Vec2 kPanelAt{-330, 570};
}  // namespace

sp::Scene* LevelPlaceholder::createScene(int level) {
    sp::Scene* scene = sp::Scene::create();
    auto* layer = new LevelPlaceholder();
    layer->autorelease();
    layer->setName("LevelPlaceholder");
    // The level has to be stored before init runs, because init builds the card's file name from
    // it: createScene(3) shows Level_main_new_3.png. If init fails, the scene is still returned,
    // without the layer.
    layer->level = level;
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool LevelPlaceholder::init() {
    if (!sp::Layer::init()) return false;
    addChild(sp::LayerColor::create(kBackdrop), -1);
    char card[48];
    std::snprintf(card, sizeof card, "Level_main_new_%d.png", level);
    sp_app::place(this, {card, kCardAt.x, kCardAt.y, 0});
    panel = SettingPanel::create();
    // SettingPanel::create returns null when its init fails; the card is then shown without a
    // panel.
    if (panel) {
        addChild(panel, SettingPanel::kPanelZ);
        panel->setPosition(kPanelAt);
    }
    sp_app::addBannerPlaceholder(this);
    return true;
}
