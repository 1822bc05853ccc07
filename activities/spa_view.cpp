// The spa scene: layout, the tray pages and their re-arming, and the touch handlers' dispatch.
#include "activities/spa_view.h"

#include "activities/spa_layout.h"
#include "app/scene_conventions.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "screens/setting_panel.h"

using namespace sp_spa;

namespace {

sp::Sprite* addSprite(sp::Node* parent, const std::string& image, sp::Vec2 at, int z = 0, float order = 0) {
    sp::Sprite* s = sp::Sprite::create(image);
    s->setPosition(at);
    s->setGlobalZOrder(order);
    parent->addChild(s, z);
    return s;
}

sp_app::EffectNode* addEffect(sp::Node* parent, const char* file, sp::Vec2 at, int z, float order, bool running) {
    sp_app::EffectNode* e = sp_app::createEffect(file);
    e->setPosition(at);
    e->setGlobalZOrder(order);
    parent->addChild(e, z);
    if (!running) e->stopSystem();
    return e;
}

}  // namespace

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
    touches_.attach(this, touchListener);

    buildScene();
    leftEyeTarget = kLeftEyeTarget;
    rightEyeTarget = kRightEyeTarget;
    slice1Sprite->setOpacity(kOtherPage);
    toolSprite[kSlicesTool]->setOpacity(kOtherPage);
    layer_opacity();
    eraseBlend = {sp::blend::kZero, sp::blend::kOneMinusDstAlpha};
    eraserDot.reset(sp::Sprite::createWithFrame(brushDot->getFrame()));
    eraserDot->setScale(brushDot->getScaleX(), brushDot->getScaleY());
    eraserDot->setColor(brushDot->getColor());
    buildClock();
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- layout ---

void spa_View::buildScene() {
    brushDot = addSprite(this, kDotImage, kDotTemplateAt, kDotZ);
    brushDot->setScale(kDotScale);

    panel = SettingPanel::create();
    addChild(panel, kPanelZ);
    panel->setPosition(kPanelAt);

    sp::Sprite* background = addSprite(this, kBackgroundImage, kCentre);

    pageStrip = sp::Layer::create();
    pageStrip->setPosition(0, 0);
    addChild(pageStrip, 0);
    for (int k = 0; k < kPageLayerCount; ++k) {
        panelPage[k] = sp::Layer::create();
        panelPage[k]->setPosition(kPageWidth * static_cast<float>(k), kPageY);
        panelPage[k]->setGlobalZOrder(kPageOrder);
        pageStrip->addChild(panelPage[k], 0);
    }

    sp::Sprite* board = addSprite(this, kPanelBoardImage, kPanelBoardAt, 0, kBoardOrder);
    board->setAnchorPoint({0.5f, 0});

    character = addSprite(this, kCharacterImage, kCharacterAt);
    leftEyebrow = addSprite(this, kBrowLeftImage, kBrowLeftAt, kBrowZ);
    rightEyebrow = addSprite(this, kBrowRightImage, kBrowRightAt, kBrowZ);
    addSprite(this, kHairImage, kHairAt, kHairZ);

    nextArrow = addSprite(this, kArrowImage, kNextArrowAt, 0, kArrowOrder);
    nextArrow->setScale(kArrowStartScale);
    prevArrow = addSprite(this, kArrowImage, kPrevArrowAt, 0, kArrowOrder);
    prevArrow->setScale(kArrowStartScale);
    prevArrow->setFlippedX(true);
    prevArrow->setOpacity(kDimmed);

    for (int i = 0; i < kCoverageCount; ++i) {
        sp::Sprite* c = addSprite(this, kCoverageImage, kCoveragePoints[i], 0, kCoverageOrder);
        c->setScale(kCoverageScale);
        c->setVisible(false);
        c->setTag(kTagFresh);
        coveragePoint[i] = c;
    }

    for (int n = 1; n <= kToolCount; ++n) {
        const SpaTool& t = kTools[n];
        toolHome[n] = t.homeOffscreen ? offscreenPoint() : t.home;
        toolIcon[n] = addSprite(panelPage[t.page], toolIconImage(n), t.icon, 0, kIconOrder);
        toolIcon[n]->setOpacity(n <= 2 ? kCurrent : kOtherPage);
        toolSprite[n] = addSprite(panelPage[t.page], toolSpriteImage(n), toolHome[n], 0, kToolOrder);
    }

    for (int i = 0; i < kPimpleCount; ++i) pimples[i] = addSprite(this, kPimpleImage, kPimples[i]);

    maskSprite = addSprite(this, kMask1Image, kMaskAt, kMaskZ);
    maskSprite->setOpacity(0);
    dirt[0] = addSprite(this, dirtImage(1), kDirt1At);
    dirt[1] = addSprite(this, dirtImage(2), kDirt2At);

    sparkle = addEffect(this, kSparkleEffect, maskSprite->getPosition(), kEffectZ, kCoverageOrder, false);
    showerSpray = addEffect(this, kShowerEffect, offscreenPoint(), 0, kSprayOrder, true);
    steam = addEffect(this, kSteamEffect, offscreenPoint(), 0, kSprayOrder, true);
    pimpleBurst = addEffect(this, kPimpleEffect, kPimpleBurstAt, kEffectZ, kEffectZ, false);

    probe = addSprite(this, kArrowImage, offscreenPoint(), kDotZ);
    probe->setScale(kProbeStartScale);
    fallingHair = addSprite(this, kFallingHairImage, offscreenPoint(), 0, kHeldOrder);
    fallingHair->setScale(kFallingHairScale);
    waterDrops = addSprite(this, kWaterDropsImage, kWaterDropsAt, 0, kDropsOrder);
    waterDrops->setTag(kTagNone);

    slice1Sprite = addSprite(panelPage[3], kSliceOneImage, offscreenPoint(), 0, kIconOrder);
    slice1Sprite->setOpacity(kOtherPage);
    slicePanel1 = addSprite(panelPage[3], kSlicePanelImage, kSlicePanel1At, 0, kIconOrder);
    slicePanel2 = addSprite(panelPage[3], kSlicePanelImage, kSlicePanel2At, 0, kIconOrder);

    // As large as the background image, so its pixels are the scene's design units.
    sp::Size canvas = background->getContentSize();
    if (canvas.width <= 0 || canvas.height <= 0) canvas = {kCentre.x * 2, kCentre.y * 2};
    faceTexture = sp::Engine::current().createCanvas(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    faceTexture->node()->setPosition(kCentre);
    addChild(faceTexture->node(), kFaceTextureZ);

    doneButton = done_.create(this, kDoneAt);
}

void spa_View::buildClock() {
    fullClean = addEffect(this, kFullCleanEffect, kCentre, kFullCleanZ, 0, false);

    clockLayer = sp::LayerColor::create({0, 0, 0, kClockDim});
    // The alpha dims the screen behind the clock, not the clock itself.
    clockLayer->setCascadeOpacityEnabled(false);
    clockLayer->setIgnoreAnchorPointForPosition(false);
    clockLayer->setAnchorPoint({0.5f, 0.5f});
    clockLayer->setPosition(kHidden);
    clockLayer->setGlobalZOrder(kClockZ);
    clockLayer->setScale(0, 0);
    clockLayer->setTag(kTagClockHidden);
    addChild(clockLayer, kClockZ);

    const sp::Size size = clockLayer->getContentSize();
    clockFace = addSprite(clockLayer, kClockImage, {size.width / 2, size.height / 2}, kClockZ, kClockZ);
    smallHand = addSprite(clockFace, kClockSmallImage, kClockPivot, kClockZ, kClockZ);
    smallHand->setAnchorPoint({0.5f, 0});
    bigHand = addSprite(clockFace, kClockBigImage, kClockPivot, kClockZ, kClockZ);
    bigHand->setAnchorPoint({0.5f, 0});
    secondHand = addSprite(clockFace, kClockSecondImage, kClockPivot, kClockZ, kClockZ);
    secondHand->setAnchorPoint({0.5f, 0.3f});
    clockCap = addSprite(clockFace, kClockRoundImage, kClockPivot, kClockZ, kClockZ);
}

// --- page procedures ---

void spa_View::resetView() {
    sliceCount = 0;
    leftEyeTarget = kLeftEyeTarget;
    rightEyeTarget = kRightEyeTarget;
    waterDrops->setOpacity(255);
    waterDrops->setTag(kTagNone);
    sendOffscreen(toolSprite[kSlicesTool]);
    sendOffscreen(toolSprite[3]);
    sendOffscreen(slice1Sprite);
    for (sp::Sprite* slice : {toolSprite[kSlicesTool], slice1Sprite}) {
        slice->setTag(kTagReset);
        slice->setOpacity(255);
    }
    maskSprite->setOpacity(255);
    maskSprite->setTag(kTagReset);
}

void spa_View::layer_opacity() {
    for (int n = 1; n <= kToolCount; ++n) toolIcon[n]->setOpacity(kOtherPage);
    for (sp::Sprite* c : coveragePoint) {
        c->setTag(kTagFresh);
        c->setOpacity(255);
    }
    for (sp::Sprite* s : {slice1Sprite, toolSprite[1], toolSprite[3], toolSprite[5]}) s->setOpacity(kOtherPage);
    slicePanel1->setVisible(false);
    slicePanel2->setVisible(false);
    // A panel slice still waiting to reappear belongs to the page being left.
    slicePanel1->stopAllActions();
    slicePanel2->stopAllActions();
    toolSprite[kSlicesTool]->stopAllActions();
    slice1Sprite->stopAllActions();
    maskSprite->setOpacity(0);

    auto pageTools = [this](int a, int b) {
        toolIcon[a]->setOpacity(kCurrent);
        if (b) toolIcon[b]->setOpacity(kCurrent);
    };
    // A mask page: its brush and shower, a fresh snapshot over the opaque mask.
    auto maskPage = [this, &pageTools](int brush, int shower) {
        pageTools(brush, shower);
        toolSprite[brush]->setOpacity(kCurrent);
        coverageCount = 0;
        resetTexture();
        maskSprite->setOpacity(255);
    };
    switch (pageNo) {
        case 0:
            maskPage(1, 2);
            break;
        case 1:
            faceTexture->clear();
            pageTools(3, 4);
            toolSprite[3]->setOpacity(kCurrent);
            coverageCount = 0;
            break;
        case 2:
            maskPage(5, 6);
            break;
        case 3:
            pageTools(7, 8);
            faceTexture->clear();
            slicePanel1->setVisible(true);
            slicePanel2->setVisible(true);
            break;
        default:
            faceTexture->clear();
            pageTools(9, 0);
            break;
    }
}

void spa_View::resetTexture() {
    if (sp::Scene* scene = sp::Engine::current().director().getRunningScene()) scene->setScaleY(1);
    faceTexture->clear();
    faceTexture->begin();
    faceTexture->draw(character);
    faceTexture->draw(dirt[0]);
    faceTexture->draw(dirt[1]);
    faceTexture->draw(leftEyebrow);
    faceTexture->draw(rightEyebrow);
    for (sp::Sprite* p : pimples) faceTexture->draw(p);
    faceTexture->end();
    scale_Change();
}

void spa_View::setTouche(float) { touches_.on(); }

void spa_View::setToucheOff(float delay) {
    touches_.offFor(delay);
    // The finger down now is lost to the switched-off listener; the next touch starts afresh.
    activeTouch_ = -1;
}

void spa_View::scale_Change() { sp_app::scale_Change(); }

void spa_View::onExit() {
    // Leaving through the back key while a shower or the dryer runs would keep its loop playing.
    if (loopEffect_ != 0) {
        if (sp::Audio* audio = sp::Engine::current().audio()) audio->stopEffect(loopEffect_);
        loopEffect_ = 0;
    }
    sp::Layer::onExit();
}

// --- helpers ---

void spa_View::sendHome(int tool) { toolSprite[tool]->setPosition(toolHome[tool]); }

void spa_View::sendOffscreen(sp::Node* node) { node->setPosition(offscreenPoint()); }

bool spa_View::probeTouches(const sp::Node* node) const {
    return node && probe->getBoundingBox().intersectsRect(node->getBoundingBox());
}

void spa_View::startLoop(const char* sound) {
    if (sp::Audio* audio = sp::Engine::current().audio()) loopEffect_ = audio->playEffect(sound, true);
}

void spa_View::stopAllSounds() {
    if (sp::Audio* audio = sp::Engine::current().audio()) audio->stopAllEffects();
    loopEffect_ = 0;
}

// The drops lie under the background; while a drier is held they are lifted over the face so the
// player sees them dry.
void spa_View::showDrops(bool shown) {
    reorderChild(waterDrops, shown ? kDropsShownZ : 0);
    waterDrops->setGlobalZOrder(shown ? 0 : kDropsOrder);
}

// --- touch handling ---

void spa_View::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (touches.empty() || activeTouch_ != -1) return;
    activeTouch_ = touches.front()->getID();
    const sp::Vec2 p = convertToNodeSpace(touches.front()->getLocation());
    // A mask stroke starts where the finger went down (on the brush's icon or sprite, off the face):
    // from the scene's origin its first move would erase a straight band across the mask.
    strokePoint = strokePrevPoint = p;
    const bool stripStill = pageStrip->getNumberOfRunningActions() == 0;

    if (sp_app::hits(nextArrow, p)) {
        if (stripStill && nextArrow->getOpacity() == kCurrent) turnPage(+1);
        return;
    }
    if (sp_app::hits(prevArrow, p)) {
        if (stripStill && prevArrow->getOpacity() == kCurrent) turnPage(-1);
        return;
    }
    for (int slice : {kSliceOne, kSliceTwo}) {
        sp::Sprite* panelSlice = slicePanelOf(slice);
        if (panelSlice->isVisible() && sp_app::hits(panelSlice, p)) {
            pickSlice(slice, p);
            return;
        }
    }
    for (sp::Sprite* slice : {slice1Sprite, toolSprite[kSlicesTool]}) {
        if (stripStill && slice->getOpacity() == kCurrent && sp_app::hits(slice, p)) return;
    }
    if (stripStill && toolSprite[5]->getOpacity() == kCurrent && sp_app::hits(toolSprite[5], p)) {
        sp_app::playSound(kColorTapSound);
        selectedTool = 5;
        pickBrush(5);
        return;
    }
    if (done_.press(p, [this] { next_View(0); }, "first_effect")) return;
    pickIcons(p);
}

void spa_View::pickIcons(sp::Vec2 p) {
    for (int n = 1; n <= kToolCount; ++n) {
        if (toolIcon[n]->getOpacity() != kCurrent || !sp_app::hits(toolIcon[n], p)) continue;
        selectedTool = n;
        sp_app::playSound(kSelectSound);
        sparkle->setPosition(maskSprite->getPosition());
        if (const auto pick = kToolRules[n].pick) (this->*pick)(n);
    }
}

void spa_View::turnPage(int direction) {
    pageNo += direction;
    sp_app::playSound(sp_app::kTapSound);
    resetView();
    sp::Sprite* pressed = direction > 0 ? nextArrow : prevArrow;
    sp::Sprite* other = direction > 0 ? prevArrow : nextArrow;
    other->setOpacity(kCurrent);
    pressed->runAction(sp::Sequence::create({sp::ScaleTo::create(kArrowPressSeconds, kArrowPressScale),
                                             sp::ScaleTo::create(kArrowPressSeconds, kArrowRestScale)}));
    const float x = pageStrip->getPositionX() - kPageWidth * static_cast<float>(direction);
    pageStrip->runAction(sp::MoveTo::create(kPageSlideSeconds, {x, 0}));
    if (pageNo == (direction > 0 ? kPageCount - 1 : 0)) pressed->setOpacity(kDimmed);
    layer_opacity();
}

void spa_View::onTouchesMoved(const std::vector<sp::Touch*>& touches, sp::Event*) {
    for (const sp::Touch* t : touches) {
        if (t->getID() != activeTouch_) continue;
        const sp::Vec2 p = convertToNodeSpace(t->getLocation());
        if (selectedTool == kSliceOne || selectedTool == kSliceTwo) {
            moveSlice(selectedTool, p);
        } else if (selectedTool >= 1 && selectedTool <= kToolCount) {
            if (const auto move = kToolRules[selectedTool].move) (this->*move)(selectedTool, p);
        }
        return;
    }
}

void spa_View::onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event*) {
    for (const sp::Touch* t : touches) {
        if (t->getID() != activeTouch_) continue;
        activeTouch_ = -1;
        endTouch();
        return;
    }
}

void spa_View::endTouch() {
    const int n = selectedTool;
    if (n == kSliceOne || n == kSliceTwo) {
        dropSlice(n);
    } else if (n >= 1 && n <= kToolCount) {
        if (const auto lift = kToolRules[n].lift) (this->*lift)(n);
    }
}

void spa_View::rub_Sound(float) { rubBusy = false; }

void spa_View::textur_chnge(float) { pluckBusy = false; }
