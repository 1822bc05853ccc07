// The decoration levels' one scene engine: a subject (the girl, the room, the tree) of layered
// sprites, category buttons that open scrolling item lists, flying copies that land on the subject,
// praise, completion with the Done button, and the photo of the subject saved at Done.
//
//   class Room_Decoration : public sp_decor::DecorationScene {
//   public:
//       static sp::Scene* createScene();                       // the level map's level 4
//       Room_Decoration() : DecorationScene(kRoomContent) {}
//   };
//   scene->selectedCategory;  scene->usedFlags[2];  scene->worn[2];   // what tests read
//
// Everything a level differs by lives in its DecorationContent; the engine includes no screen and
// leaves through a slot of the screen factory table.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "activities/decoration_content.h"
#include "app/done_button.h"
#include "app/effect_node.h"
#include "app/item_tray.h"
#include "app/praise.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"
#include "engine/render/offscreen_canvas.h"

class SettingPanel;

namespace sp_decor {

class DecorationScene : public sp::Layer {
public:
    // The local z-order of the flying copies in the scene layer: over the subject, the background and
    // the category buttons, under the item panels (90) and the settings panel. A copy picked from a
    // panel thus starts hidden under it and shows once it flies out over the subject.
    static constexpr int kCopyZ = 10;

    explicit DecorationScene(const DecorationContent& content);
    ~DecorationScene() override;
    bool init() override;
    void onExit() override;

    // --- touch handlers ---
    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);

    // --- callbacks ---
    void item_move(float dt);
    // At most one praise every 5 s: the list's gate reopens under "sound_true".
    void rendum_Sound();
    void next_View(float dt);
    void set_touch_on(float dt);
    void set_touch_off();
    void scale_Change();

    // The item key that button i of a category stands for.
    int itemKey(int button) const;
    const DecorationContent& content() const { return content_; }

    // --- state ---
    int selectedCategory = -1;
    int selectedKey = -1;
    sp::Vec2 touchBegan;
    std::array<int, kMaxCategories> highestIndex{};
    std::array<bool, kMaxCategories> usedFlags{};
    std::array<std::array<bool, kMaxButtons>, kMaxCategories> revealFlags{};

    // --- nodes (owned by the graph) ---
    sp::Sprite* background = nullptr;
    sp::Layer* subjectLayer = nullptr;
    std::vector<sp::Sprite*> subjectSprites;
    std::array<sp::Sprite*, kMaxCategories> worn{};
    std::array<sp::Sprite*, kMaxCategories> categoryButtons{};
    sp::Sprite* itemPanel = nullptr;
    std::array<sp_app::ItemTray, kMaxCategories> trays{};
    sp_app::DoneButton done;
    sp_app::EffectNode* toolComplete = nullptr;
    sp_app::EffectNode* fullClean = nullptr;
    SettingPanel* panel = nullptr;
    // The photo taken at Done, kept until the scene ends.
    std::unique_ptr<sp::OffscreenCanvas> photo;

private:
    void buildSubject();
    void buildPanels();
    void buildCategory(int index, sp::Vec2& at);
    sp::Node* makeItemButton(int category, int button);
    // True when the touch was the open list's, whether it picked an item or not.
    bool pickItem(sp::Vec2 p);
    void selectCategory(sp::Vec2 p);
    void launchCopy(int category, int key, sp::Vec2 from);
    void takePhoto();
    sp::Size listViewSize() const;

    const DecorationContent& content_;
    sp::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    sp_app::PraiseList praise_;
};

}  // namespace sp_decor
