// The spa scene: layout, the tray pages and their re-arming, and the touch handlers' dispatch.
#include "activities/spa_view.h"

#include "app/scene_conventions.h"
#include "engine/core/engine.h"
#include "screens/setting_panel.h"

using namespace sp_spa;

sp::Scene* spa_View::createScene() { return sp_app::createScreenScene<spa_View>("spa_View"); }

spa_View::~spa_View() = default;

bool spa_View::init() {
    if (!sp::Layer::init()) return false;
    touchListener = sp::EventListenerTouchAllAtOnce::create();
    touchListener->onTouchesBegan = [this](const auto& t, sp::Event* e) { onTouchesBegan(t, e); };
    touchListener->onTouchesMoved = [this](const auto& t, sp::Event* e) { onTouchesMoved(t, e); };
    touchListener->onTouchesEnded = [this](const auto& t, sp::Event* e) { onTouchesEnded(t, e); };
    // A cancelled touch (a system gesture takes the finger) lets go of the tool like a lift would;
    // otherwise the tool and a looped shower sound would stay on the face.
    touchListener->onTouchesCancelled = [this](const auto& t, sp::Event* e) { onTouchesEnded(t, e); };
    sp::Engine::current().events().addEventListenerWithSceneGraphPriority(touchListener, this);
    touchListener->setEnabled(true);
    kit_.attachTouches(this, touchListener);
    wireTools();

    buildScene();
    cucumbers_.start();
    layer_opacity();
    brushes_.makeEraser();
    fullClean = addEffect(this, kFullCleanEffect, kCentre, kFullCleanZ, 0, false);
    cucumbers_.buildClock(this);
    sp_app::addBannerPlaceholder(this);
    return true;
}

// What the tools ask of the scene, and which kind of tool each tool number is.
void spa_View::wireTools() {
    kit_.onFinished = [this](int tool, bool feedback) { completeTool(tool, feedback); };
    kit_.onPraise = [this] { showToolParticle(); };
    kit_.onBlink = [this] { scheduleOnce([this](float dt) { Eye_Blink(dt); }, kEyeBlinkAfter, "Eye_Blink"); };
    kit_.onCloseEyes = [this] { Eye_Close_Function(); };
    toolKinds_ = {nullptr,        &brushes_, &showers_, &pimpleRemover_, &driers_,
                  &brushes_,      &showers_, &plucker_, nullptr,         &driers_};
}

// --- layout, in drawing order ---

void spa_View::buildScene() {
    brushes_.buildDot(this);

    panel = SettingPanel::create();
    addChild(panel, kPanelZ);
    panel->setPosition(kPanelAt);

    sp::Sprite* background = addSprite(this, kBackgroundImage, kCentre);
    tray_.buildStrip(this);
    sp::Sprite* board = addSprite(this, kPanelBoardImage, kPanelBoardAt, 0, kBoardOrder);
    board->setAnchorPoint({0.5f, 0});

    face_.buildFace(this);
    addSprite(this, kHairImage, kHairAt, kHairZ);
    tray_.buildArrows(this);
    brushes_.buildCoverage(this);
    tray_.buildTools();
    face_.buildMaskAndDirt(this);

    kit_.buildEffects(this, face_.mask()->getPosition());
    pimpleRemover_.buildBurst(this);
    kit_.buildProbe(this);
    plucker_.buildFallingHair(this);
    face_.buildDrops(this);
    cucumbers_.buildSlices();
    face_.buildSnapshot(this, background->getContentSize());
    done_.create(this, kDoneAt);
}

// --- page procedures ---

void spa_View::resetView() {
    cucumbers_.freeEyes();
    face_.wetDrops();
    // Each draws its own offscreen point, in this order.
    sendOffscreen(cucumbers_.slice(kSliceTwo));
    sendOffscreen(tray_.tool(3).sprite);
    sendOffscreen(cucumbers_.slice(kSliceOne));
    cucumbers_.rearmSlices();
    face_.rearmMask();
}

void spa_View::layer_opacity() {
    tray_.showPageIcons();
    brushes_.freshCoverage();
    for (sp::Sprite* s : {cucumbers_.slice(kSliceOne), tray_.tool(1).sprite, tray_.tool(3).sprite, tray_.tool(5).sprite})
        s->setOpacity(kOtherPage);
    cucumbers_.leavePage();
    face_.mask()->setOpacity(0);

    // A mask page: its brush on the tray, a fresh snapshot over the opaque mask. Elsewhere the
    // snapshot is empty and the face shows its real sprites.
    auto maskPage = [this](int brush) {
        tray_.tool(brush).sprite->setOpacity(kCurrent);
        brushes_.restartCount();
        resetTexture();
        face_.mask()->setOpacity(255);
    };
    switch (tray_.pageNo()) {
        case 0:
            maskPage(1);
            break;
        case 1:
            face_.clearSnapshot();
            tray_.tool(3).sprite->setOpacity(kCurrent);
            brushes_.restartCount();
            break;
        case 2:
            maskPage(5);
            break;
        case 3:
            face_.clearSnapshot();
            cucumbers_.showPanels();
            break;
        default:
            face_.clearSnapshot();
            break;
    }
}

void spa_View::resetTexture() {
    if (sp::Scene* scene = sp::Engine::current().director().getRunningScene()) scene->setScaleY(1);
    face_.takeSnapshot();
    scale_Change();
}

void spa_View::setTouche(float) { kit_.touchesOn(); }

void spa_View::setToucheOff(float delay) { kit_.touchesOffFor(delay); }

void spa_View::scale_Change() { sp_app::scale_Change(); }

void spa_View::onExit() {
    // Leaving through the back key while a shower or the dryer runs would keep its loop playing.
    kit_.stopLoop();
    sp::Layer::onExit();
}

// --- touch handling ---

void spa_View::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (touches.empty() || !kit_.takeFinger(touches.front()->getID())) return;
    const sp::Vec2 p = convertToNodeSpace(touches.front()->getLocation());
    // A mask stroke starts where the finger went down (on the brush's icon or sprite, off the face):
    // from the scene's origin its first move would erase a straight band across the mask.
    brushes_.startStroke(p);
    const bool stripStill = tray_.stripStill();

    for (int direction : {+1, -1}) {
        bool usable = false;
        if (!tray_.onArrow(direction, p, &usable)) continue;
        if (usable) turnPage(direction);
        return;
    }
    if (cucumbers_.takeFromPanel(p)) return;
    if (cucumbers_.sliceUnder(p, stripStill)) return;
    if (SpaTray::spriteTakable(tray_.tool(5).sprite, p, stripStill)) {
        sp_app::playSound(kColorTapSound);
        kit_.hold(5);
        brushes_.takeSecondBrush();
        return;
    }
    if (done_.press(p, [this] { next_View(0); }, "first_effect")) return;
    pickIcons(p);
}

// Every icon under the finger on the page shown is picked in turn; the last one holds.
void spa_View::pickIcons(sp::Vec2 p) {
    for (int n = 1; n <= kToolCount; ++n) {
        if (!tray_.iconPickable(n, p)) continue;
        kit_.hold(n);
        sp_app::playSound(kSelectSound);
        kit_.sparkle()->setPosition(face_.mask()->getPosition());
        if (ToolKind* kind = toolKinds_[static_cast<size_t>(n)]) kind->pick(n);
    }
}

void spa_View::turnPage(int direction) {
    sp_app::playSound(sp_app::kTapSound);
    resetView();
    tray_.slide(direction);
    layer_opacity();
}

ToolKind* spa_View::heldKind() {
    const int n = kit_.selectedTool();
    if (n == kSliceOne || n == kSliceTwo) return &cucumbers_;
    if (n >= 1 && n <= kToolCount) return toolKinds_[static_cast<size_t>(n)];
    return nullptr;
}

void spa_View::onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event*) {
    for (const sp::Touch* t : touches) {
        if (!kit_.holdsFinger(t->getID())) continue;
        if (ToolKind* kind = heldKind()) kind->move(kit_.selectedTool(), convertToNodeSpace(t->getLocation()));
        return;
    }
}

void spa_View::onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event*) {
    for (const sp::Touch* t : touches) {
        if (!kit_.holdsFinger(t->getID())) continue;
        kit_.releaseFinger();
        if (ToolKind* kind = heldKind()) kind->lift(kit_.selectedTool());
        return;
    }
}
