// Level 1, the spa facial: nine tools on five tray pages over the girl's face, a face snapshot
// that the mask brushes rub away, the cucumber clock, and the Done button once all nine are done.
//
//   director.replaceScene(spa_View::createScene(), 0.5f);   // the level map's level 1
//   auto* spa = static_cast<spa_View*>(scene->getChildren().front());
//   spa->selectedTool;  spa->toolDone[3];  spa->pageNo;      // what tests read
//   spa->setToucheOff(0.5f);                                  // touches back 0.5 s later
//
// Layout, page procedures and the touch dispatch live in spa_view.cpp; each tool's pick, move and
// lift in spa_tools.cpp (its rules table); the clock in spa_clock.cpp; the finishing feedback and
// completion in spa_feedback.cpp. The Done button, touch lock and praise are the activity kit's.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "activities/spa_layout.h"
#include "app/done_button.h"
#include "app/effect_node.h"
#include "app/praise.h"
#include "app/touch_switch.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"
#include "engine/render/offscreen_canvas.h"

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
    void rub_Sound(float dt);
    void textur_chnge(float dt);

    // --- clock, feedback, completion ---
    void visibleClock(bool show);
    void showToolParticle();
    void pimple_partical();
    void chack_View();
    void next_View(float dt);
    void Eye_Blink(float dt);
    void Eye_Close_Function();

    // --- state ---
    int32_t selectedTool = 0;
    int32_t pageNo = 0;
    std::array<uint8_t, sp_spa::kToolCount + 1> toolDone{};  // index 1..9
    int32_t coverageCount = 0, pimpleCount = 0, browCount = 0, sliceCount = 0;
    std::array<sp::Vec2, sp_spa::kToolCount + 1> toolHome{};
    sp::Vec2 leftEyeTarget, rightEyeTarget;
    sp::Vec2 strokePoint, strokePrevPoint;  // a mask stroke's ends; both where the touch began at first
    bool rubBusy = false, pluckBusy = false;
    sp::BlendFunc eraseBlend;

    // --- nodes (owned by the graph) ---
    sp::EventListenerTouchAllAtOnce* touchListener = nullptr;
    std::array<sp::Sprite*, sp_spa::kToolCount + 1> toolIcon{};
    std::array<sp::Sprite*, sp_spa::kToolCount + 1> toolSprite{};
    std::array<sp::Sprite*, sp_spa::kCoverageCount> coveragePoint{};
    std::array<sp::Sprite*, sp_spa::kPimpleCount> pimples{};
    std::array<sp::Sprite*, 2> dirt{};
    sp::Sprite* leftEyebrow = nullptr;
    sp::Sprite* rightEyebrow = nullptr;
    sp::Sprite* character = nullptr;
    sp::Sprite* maskSprite = nullptr;
    std::unique_ptr<sp::OffscreenCanvas> faceTexture;
    sp::Sprite* brushDot = nullptr;
    sp::Sprite* probe = nullptr;
    sp::Sprite* waterDrops = nullptr;
    sp::Sprite* fallingHair = nullptr;
    sp::Sprite* slice1Sprite = nullptr;
    sp::Sprite* slicePanel1 = nullptr;
    sp::Sprite* slicePanel2 = nullptr;
    sp::Node* pageStrip = nullptr;
    std::array<sp::Node*, sp_spa::kPageLayerCount> panelPage{};
    sp::Sprite* nextArrow = nullptr;
    sp::Sprite* prevArrow = nullptr;
    sp::Sprite* doneButton = nullptr;
    sp::LayerColor* clockLayer = nullptr;
    sp::Sprite* clockFace = nullptr;
    sp::Sprite* smallHand = nullptr;
    sp::Sprite* bigHand = nullptr;
    sp::Sprite* secondHand = nullptr;
    sp::Sprite* clockCap = nullptr;
    sp_app::EffectNode* sparkle = nullptr;
    sp_app::EffectNode* showerSpray = nullptr;
    sp_app::EffectNode* steam = nullptr;
    sp_app::EffectNode* pimpleBurst = nullptr;
    sp_app::EffectNode* fullClean = nullptr;
    SettingPanel* panel = nullptr;

    // The eraser drawn for every dot of a stroke: one sprite reused, with brushDot's image and scale.
    sp::RefPtr<sp::Sprite> eraserDot;

private:
    // What a tool does when picked (after the select sound), on each move, and when the finger
    // lifts; a null step does nothing.
    struct ToolRules {
        void (spa_View::*pick)(int tool) = nullptr;
        void (spa_View::*move)(int tool, sp::Vec2 p) = nullptr;
        void (spa_View::*lift)(int tool) = nullptr;
    };
    static const ToolRules kToolRules[sp_spa::kToolCount + 1];

    void buildScene();
    void buildClock();
    void turnPage(int direction);
    void sendHome(int tool);
    void sendOffscreen(sp::Node* node);
    void pickIcons(sp::Vec2 p);
    void startLoop(const char* sound);
    void stopAllSounds();
    void showDrops(bool shown);
    void slicePanelsBack();

    void putAway(int tool, std::initializer_list<sp::Node*> away);
    void completeTool(int tool, bool feedback);
    void finishTool(int tool, std::initializer_list<sp::Node*> away, bool feedback);
    void blinkSoon();
    void liftFromFace(int tool);
    void liftWithSpray(int tool);

    void pickBrush(int tool);
    void moveBrush(int tool, sp::Vec2 p);
    void pickShower(int tool);
    void moveShower(int tool, sp::Vec2 p);
    void movePimpleRemover(int tool, sp::Vec2 p);
    void pickDrier(int tool);
    void moveDrier(int tool, sp::Vec2 p);
    void liftDrier(int tool);
    void movePlucker(int tool, sp::Vec2 p);
    sp::Sprite* sliceOf(int tool) const;
    sp::Sprite* slicePanelOf(int tool) const;
    void pickSlice(int tool, sp::Vec2 p);
    void moveSlice(int tool, sp::Vec2 p);
    void endTouch();
    void dropSlice(int tool);
    bool probeTouches(const sp::Node* node) const;

    sp_app::DoneButton done_;
    sp_app::TouchSwitch touches_;
    sp_app::PraiseList praise_{sp_spa::praiseSounds(), sp_spa::kPraiseChoices};

    // The finger that holds a tool; other fingers are ignored until it is lifted.
    int activeTouch_ = -1;
    int loopEffect_ = 0;
};
