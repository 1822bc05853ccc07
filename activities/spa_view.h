// Level 1, the spa facial: nine tools on five tray pages over the girl's face, a face snapshot
// that the mask brushes rub away, the cucumber clock, and the Done button once all nine are done.
//
//   director.replaceScene(spa_View::createScene(), 0.5f);   // the level map's level 1
//   auto* spa = static_cast<spa_View*>(scene->getChildren().front());
//   spa->selectedTool();  spa->isToolDone(3);  spa->face().mask();   // what tests read
//   spa->setToucheOff(0.5f);                                         // touches back 0.5 s later
//
// The scene builds the layout in its drawing order, re-arms the pages and hands each touch to the
// tool the finger holds. Each kind of tool owns its state and rules (spa_mask_brush, spa_shower,
// spa_pimple_remover, spa_drier, spa_plucker, spa_cucumber_clock); the face, the tray and the kit
// they share (probe, hand, gates and locks) are pieces of their own. The tools answer the scene
// through the kit's callbacks, wired in init(): calls run from the scene down, never back up.
// Finishing feedback and completion are in spa_feedback.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "activities/spa_cucumber_clock.h"
#include "activities/spa_drier.h"
#include "activities/spa_face.h"
#include "activities/spa_layout.h"
#include "activities/spa_mask_brush.h"
#include "activities/spa_pimple_remover.h"
#include "activities/spa_plucker.h"
#include "activities/spa_shower.h"
#include "activities/spa_tool_kit.h"
#include "activities/spa_tray.h"
#include "app/done_button.h"
#include "app/effect_node.h"
#include "app/praise.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

class SettingPanel;

class spa_View : public sp::Layer {
public:
    static sp::Scene* createScene();
    ~spa_View() override;
    bool init() override;
    void onExit() override;

    // --- page procedures ---
    void resetView();
    void layer_opacity();
    void resetTexture();
    void setTouche(float dt);
    void setToucheOff(float delay);
    void scale_Change();

    // --- touch handlers ---
    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event* event);

    // --- feedback and completion ---
    void showToolParticle();
    void chack_View();
    void next_View(float dt);
    void Eye_Blink(float dt);
    void Eye_Close_Function();

    // --- what tests, the self-play player and the benchmark read ---
    int32_t selectedTool() const { return kit_.selectedTool(); }
    int32_t pageNo() const { return tray_.pageNo(); }
    bool isToolDone(int tool) const { return toolDone[static_cast<size_t>(tool)] != 0; }
    bool touchesOn() const { return kit_.touchesAreOn(); }
    const sp_spa::SpaTray& tray() const { return tray_; }
    const sp_spa::SpaFace& face() const { return face_; }
    const sp_spa::MaskBrush& brushes() const { return brushes_; }
    const sp_spa::PimpleRemover& pimpleRemover() const { return pimpleRemover_; }
    const sp_spa::Plucker& plucker() const { return plucker_; }
    const sp_spa::CucumberClock& cucumbers() const { return cucumbers_; }
    const sp_spa::ToolKit& kit() const { return kit_; }
    const sp_app::EffectNode* fullCleanBurst() const { return fullClean; }
    const sp::Sprite* doneButton() const { return done_.sprite(); }
    const SettingPanel* settingsPanel() const { return panel; }

private:
    void wireTools();
    void buildScene();
    void turnPage(int direction);
    void pickIcons(sp::Vec2 p);
    // The kind of tool that selectedTool names, or null (none, or tool 8's icon).
    sp_spa::ToolKind* heldKind();
    void completeTool(int tool, bool feedback);

    sp_spa::ToolKit kit_;
    sp_spa::SpaFace face_;
    sp_spa::SpaTray tray_;
    sp_spa::MaskBrush brushes_{kit_, face_, tray_};
    sp_spa::Shower showers_{kit_, face_, tray_};
    sp_spa::PimpleRemover pimpleRemover_{kit_, face_, tray_};
    sp_spa::Drier driers_{kit_, face_, tray_};
    sp_spa::Plucker plucker_{kit_, face_, tray_};
    sp_spa::CucumberClock cucumbers_{kit_, tray_};
    // Tool n's kind at index n. Tool 8 has none: its panel slices hand out the slices, which are
    // the cucumbers' (selectedTool 100 and 201).
    std::array<sp_spa::ToolKind*, sp_spa::kToolCount + 1> toolKinds_{};

    std::array<uint8_t, sp_spa::kToolCount + 1> toolDone{};  // index 1..9
    sp::EventListenerTouchAllAtOnce* touchListener = nullptr;
    sp_app::EffectNode* fullClean = nullptr;
    SettingPanel* panel = nullptr;
    sp_app::DoneButton done_;
    sp_app::PraiseList praise_{sp_spa::praiseSounds(), sp_spa::kPraiseChoices};
};
