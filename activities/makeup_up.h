// Level 2, the makeup: the girl's face at full size, four bar buttons that open a zoomed close-up of
// lips, cheeks, eyes or eyebrows, ten-item trays under it, and the Done button once all nine
// makeup categories were used in this visit.
//
//   director.replaceScene(Makup_up::createScene(), 0.5f);      // the level map's level 2
//   auto* makeup = static_cast<Makup_up*>(scene->getChildren().front());
//   makeup->zoom.isOpen();  makeup->currentCategory;  makeup->categoryUsed[5];   // what tests read
//   makeup->faceLayer[2]->getTextureFile();                      // "makeup_use_item_2_4.png"
//
// The chosen items are the process-wide globals of app/globals.h (Blush_count, selectedOutfit ...),
// so a second visit, and the dress-up, show them. Tables: makeup_tables.h; the popup: zoom_popup.h.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "activities/makeup_tables.h"
#include "activities/zoom_popup.h"
#include "app/done_button.h"
#include "app/item_tray.h"
#include "app/praise.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class SettingPanel;

class Makup_up : public sp::Layer {
public:
    static sp::Scene* createScene();
    Makup_up();
    bool init() override;

    // --- touch handlers ---
    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);

    // --- praise, leaving ---
    void rendum_Sound();
    void next_View(float dt);

    // The tray of a category number (7 and 9 have their own, never shown).
    sp::ScrollView* trayOf(int category) const { return itemScroll[category].view(); }
    // Category numbers: currentCategory is kept from 0 (category 1).
    int current() const { return currentCategory + 1; }

    // --- state ---
    sp::Vec2 touchBeganPoint;
    int32_t currentCategory = 0;
    std::array<uint8_t, sp_makeup::kCategoryCount + 1> categoryUsed{};  // index 1..11

    // --- nodes (owned by the graph) ---
    SettingPanel* panel = nullptr;
    sp::Sprite* background = nullptr;
    sp::Sprite* girl = nullptr;
    sp::Sprite* eyeWhite = nullptr;
    sp::Sprite* eyeLiner = nullptr;
    sp::Sprite* hair = nullptr;
    std::array<sp::Sprite*, sp_makeup::kCategoryCount + 1> faceLayer{};  // 7 and 9 stay empty
    sp::Sprite* bottomBar = nullptr;
    std::array<sp::Sprite*, sp_makeup::kCategoryCount + 1> categoryButton{};
    std::array<sp_app::ItemTray, sp_makeup::kCategoryCount + 1> itemScroll{};
    sp_app::DoneButton doneButton;
    ZoomPopup zoom;
    sp_app::PraiseList praise;

private:
    ZoomPopup::Face buildFace();
    void buildButtonsAndTrays();
    void buildTray(int category);

    bool closeTapped(sp::Vec2 p);
    bool itemTapped(sp::Vec2 p);
    bool popupButtonTapped(sp::Vec2 p);
    bool barButtonTapped(sp::Vec2 p);
    void checkCompletion();

    void openZoom(int button);
    void chooseCategory(int category, int button);
    void openTray();
    void hideTrays();
    void stopPulses();
    void pulse(int button);
    void applyItem(int item);
};
