// The decoration scene engine: layout from the content, then the touch handlers, then the callbacks
// that apply an item, praise, complete and leave. The photo taken at Done is in decoration_photo.cpp.
#include "activities/decoration_scene.h"

#include <algorithm>
#include <cmath>

#include "app/file_names.h"
#include "app/globals.h"
#include "app/progress.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "app/success_effect.h"
#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "screens/setting_panel.h"

namespace sp_decor {

namespace {

constexpr sp::Vec2 kCentre{320, 568};
constexpr char kToolCompleteEffect[] = "ToolCompleteParticle.plist";
constexpr sp::Vec2 kToolCompleteAt{384, 512};
constexpr float kToolCompleteOrder = 2000;
constexpr char kFullCleanEffect[] = "full_clean.plist";
constexpr int kFullCleanZ = 500;
constexpr uint8_t kCategoryOpacity = 254;

// A list rests off the canvas, right of it, until its category opens.
constexpr sp::Vec2 kListParkedAt{900, 30};
constexpr sp::Vec2 kListClosedAt{900, 20};

constexpr char kItemClickSound[] = "Button_Click.mp3";
constexpr char kCompleteSound[] = "Full_Parical.mp3";
// ScaleTo takes an absolute scale, so pickItem subtracts this dip from the item's current scale: a
// button at 1 shrinks to 0.9 and returns to 1.
constexpr float kItemPressDip = 0.1f;
constexpr float kItemPressSeconds = 0.2f;  // each way
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.1f;      // each way
constexpr float kPanelWaitSeconds = 0.3f;
constexpr float kPanelMoveSeconds = 0.5f;
constexpr float kListGlideSeconds = 2.0f;
constexpr float kCategoryLockSeconds = 1.0f;

// A picked item flies from the finger onto its worn sprite, growing from nothing, and is then
// parked far off the canvas (where it costs no drawing) until the scene ends.
constexpr float kFlightSeconds = 0.5f;
constexpr float kParkedFrom = 9000;
constexpr uint32_t kParkedSpread = 1000;
// The worn sprite changes when the copy lands; input stays off until then.
constexpr float kApplyAfter = 0.5f;
constexpr float kRevealAfter = 0.5f;
constexpr float kPickLockSeconds = 0.5f;

constexpr char kLeaveKey[] = "first_effect";
constexpr char kTouchOnKey[] = "set_touch_on";
constexpr char kItemMoveKey[] = "item_move";

constexpr int kPraiseCount = 10;

// The file numbers are 1-based, so the loop runs from 1 to kPraiseCount inclusive.
std::vector<std::string> praiseSounds() {
    std::vector<std::string> sounds;
    for (int n = 1; n <= kPraiseCount; ++n) sounds.push_back(sp_app::fileName("appritation_%d.mp3", n));
    return sounds;
}

// Chooses how the image name is built. With neither `fill` nor `lead` it is a plain file name, and
// `item` is ignored. Otherwise the last number is the value behind `fill`, or `item` when there is
// no global, and a non-zero `lead` goes in front of it: lead 2 with item 5 fills the format with
// (2, 5).
std::string subjectImage(const SubjectSprite& s) {
    if (!s.fill && !s.lead) return s.image;
    const int item = s.fill ? *s.fill : s.item;
    return s.lead ? sp_app::fileName(s.image, s.lead, item) : sp_app::fileName(s.image, item);
}

// The effect is stopped as soon as it is added, so it sits ready without emitting until item_move
// sets it off.
sp_app::EffectNode* addEffect(sp::Node* parent, const char* file, sp::Vec2 at, int z) {
    sp_app::EffectNode* e = sp_app::createEffect(file);
    e->setPosition(sp_app::designPoint(at.x, at.y));
    e->setScale(sp_app::baseScale());
    parent->addChild(e, z);
    e->stopSystem();
    return e;
}

sp::Sprite* addPanelSprite(sp::Node* parent, const PanelSprite& row) {
    sp::Sprite* s = sp::Sprite::create(row.image);
    s->setPosition(sp_app::designPoint(row.at.x, row.at.y));
    sp_app::fitToCanvas(s);
    parent->addChild(s, row.z);
    return s;
}

}  // namespace

// The record is held by reference, not copied, so it must outlive the scene. Levels pass a
// constexpr record at namespace scope; a temporary would leave `content_` dangling.
DecorationScene::DecorationScene(const DecorationContent& content)
    : content_(content), praise_(praiseSounds(), kPraiseCount) {}

DecorationScene::~DecorationScene() = default;

// Button 3 gives key 3 under remove-first and key 4 under items-only. Keys are thus never
// negative, which lets `selectedKey` use -1 for "nothing picked in this list yet".
int DecorationScene::itemKey(int button) const {
    return content_.buttonRule == ButtonRule::RemoveFirst ? button : button + 1;
}

// --- layout ---

bool DecorationScene::init() {
    if (!sp::Layer::init()) return false;
    touchListener_ = sp_app::listenForTouches(this);

    background = sp_app::place(this, {content_.background, kCentre.x, kCentre.y, 0, sp_app::ScaleRule::Canvas});
    buildSubject();

    toolComplete = addEffect(this, kToolCompleteEffect, kToolCompleteAt, 0);
    toolComplete->setGlobalZOrder(kToolCompleteOrder);

    panel = SettingPanel::create();
    addChild(panel, SettingPanel::kPanelZ);
    panel->setPosition(content_.settingsPanelAt);

    done.create(this, sp_app::designPoint(content_.doneAt.x, content_.doneAt.y));
    fullClean = addEffect(this, kFullCleanEffect, kCentre, kFullCleanZ);

    // Both clamps protect the fixed arrays: the category count stays within kMaxCategories, and
    // the last button index within 14, the last slot of a `revealFlags` row. buildCategory loops
    // up to `highestIndex`, so this has to run before it.
    const int n = std::min(content_.categoryCount, kMaxCategories);
    for (int i = 0; i < n; ++i) highestIndex[i] = std::min(content_.highestIndex[i], kMaxButtons - 1);

    // The item panel must exist before any category is built, since each tray is created on it and
    // listViewSize measures it.
    buildPanels();
    // A working copy of the start point: buildCategory takes it by reference and moves it on to
    // where the next category's button goes.
    sp::Vec2 at = content_.firstCategoryAt;
    for (int i = 0; i < n; ++i) buildCategory(i, at);

    sp_app::addBannerPlaceholder(this);
    return true;
}

void DecorationScene::buildSubject() {
    subjectLayer = sp::Layer::create();
    addChild(subjectLayer);
    for (const SubjectSprite& row : content_.subject) {
        if (!row.image) break;
        // The globals behind `fill` are read once, here, so the subject opens with the choices
        // stored at that moment. A later change of a global doesn't reach the sprite by itself;
        // item_move swaps the texture.
        sp::Sprite* s = sp::Sprite::create(subjectImage(row));
        s->setPosition(sp_app::designPoint(row.at.x, row.at.y));
        if (row.canvasFitted) {
            sp_app::fitToCanvas(s);
        } else {
            s->setScale(sp_app::baseScale());
        }
        // The flag is also read only at build time. Index 0 means no condition, and an index
        // outside the flag array leaves the sprite visible instead of reading past the end.
        if (row.shownWhen > 0 && row.shownWhen < kOutfitLayerCount) s->setVisible(selectedOutfit[row.shownWhen]);
        subjectLayer->addChild(s);
        subjectSprites.push_back(s);
        // `wornBy` is a 1-based category number while `worn` is indexed from 0. A category that no
        // row names keeps a null entry, which is why the code using `worn` checks for it.
        if (row.wornBy >= 1 && row.wornBy <= kMaxCategories) worn[row.wornBy - 1] = s;
    }
}

void DecorationScene::buildPanels() {
    const bool backdrop = content_.toolBackdrop.image != nullptr;
    if (backdrop && content_.backdropFirst) addPanelSprite(this, content_.toolBackdrop);
    itemPanel = addPanelSprite(this, content_.itemPanel);
    if (backdrop && !content_.backdropFirst) addPanelSprite(this, content_.toolBackdrop);
}

sp::Size DecorationScene::listViewSize() const {
    return {itemPanel->getContentSize().width - content_.listViewTrim, content_.listViewHeight};
}

void DecorationScene::buildCategory(int index, sp::Vec2& at) {
    const int number = index + 1;
    sp::Sprite* button = sp::Sprite::create(sp_app::fileName(content_.categoryButtonFormat, number));
    sp_app::fitToCanvas(button);
    button->setOpacity(kCategoryOpacity);
    button->setPosition(sp_app::designPoint(at.x, at.y));
    addChild(button);
    categoryButtons[index] = button;
    // Measured after the button has been fitted to the canvas, so the step to the next button
    // follows its size on screen. The sum is cut to a whole number: a height of 100 with a gap of
    // 12.5 moves `at.y` down by 112.
    const sp::Size extent = button->getBoundingBox().size;
    if (content_.categoryAxis == Axis::Column) {
        at.y -= std::trunc(extent.height + content_.categoryGap);
    } else {
        at.x += std::trunc(extent.width + content_.categoryGap);
    }

    const bool vertical = content_.listAxis == ListAxis::Vertical;
    sp_app::ItemTray& tray = trays[index];
    tray = sp_app::ItemTray::create(itemPanel, vertical ? sp_app::ItemTray::Axis::Vertical
                                                        : sp_app::ItemTray::Axis::Horizontal,
                                    listViewSize());
    // `along` is the running edge of the list and `cross` its extent the other way. Positions are
    // centres, so each item sits half its own length past the edge: two items of 100 with a gap of
    // 10 land at 50 and 160, and `along` ends at 220, the last gap included.
    float along = 0, cross = 0;
    for (int i = 0; i <= highestIndex[index]; ++i) {
        sp::Node* item = makeItemButton(index, i);
        const sp::Size size = item->getContentSize();
        const float extentAlong = vertical ? size.height : size.width;
        if (vertical) {
            item->setPosition(content_.listCross, along + extentAlong / 2);
        } else {
            item->setPosition(along + extentAlong / 2, content_.listCross);
        }
        item->setScale(1);
        tray.add(item);
        along += extentAlong + content_.listGap;
        // The cross extent comes from button 1, because button 0 may be a remove button with an
        // image of its own. A list with a single button has to use button 0.
        if (i == 1 || highestIndex[index] == 0) cross = vertical ? size.width : size.height;
    }
    tray.setContentLength(along, cross);
    tray.view()->setPosition(kListParkedAt);
    tray.showFarEnd();
    tray.view()->setScale(1);
}

sp::Node* DecorationScene::makeItemButton(int category, int button) {
    const int number = category + 1;
    // Without a `removeButton` image, button 0 of a remove-first list falls through and gets the
    // item format filled with key 0.
    if (content_.buttonRule == ButtonRule::RemoveFirst && button == 0 && content_.removeButton)
        return sp::Sprite::create(content_.removeButton);
    const std::string image = sp_app::fileName(content_.itemFormat, number, itemKey(button));
    if (!content_.itemFrame) return sp::Sprite::create(image);
    sp::Sprite* frame = sp::Sprite::create(content_.itemFrame);
    sp::Sprite* icon = sp::Sprite::create(image);
    const sp::Size size = frame->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    icon->setScale(content_.itemIconScale > 0 ? content_.itemIconScale : 1.0f);
    frame->addChild(icon);
    return frame;
}

// --- touch handlers ---

void DecorationScene::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    touchBegan = p;
    // `touchBegan` is stored before this check, so onTouchesEnded gets the right starting point
    // even when the Done button isn't tried.
    if (background->getNumberOfRunningActions() > 0) return;
    if (!done.press(p, [this] { next_View(0); }, kLeaveKey)) return;
    // No switch-on is scheduled here, unlike after a pick: input stays off until onExit restores
    // it, so nothing can change the subject once the photo is taken.
    set_touch_off();
    takePhoto();
}

void DecorationScene::onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}

void DecorationScene::onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event*) {
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    // The open list is asked first and may claim the touch without picking anything; only a touch
    // it doesn't claim can open a category.
    if (pickItem(p)) return;
    selectCategory(p);
}

bool DecorationScene::pickItem(sp::Vec2 p) {
    if (selectedCategory < 0) return false;
    const int c = selectedCategory;
    const sp_app::ItemTray& tray = trays[c];
    // A tap inside the open list is the list's: on the item already worn or between items it picks
    // nothing, and the category buttons are not tried.
    if (!tray.tapsWindow(this, touchBegan, p)) return false;
    // The filter turns down the item picked last in this list. selectCategory resets `selectedKey`
    // to -1, so after a change of category every button can be picked, the remove button with key
    // 0 included.
    const int button = tray.pick(this, touchBegan, p, [this](int i) { return itemKey(i) != selectedKey; });
    if (button < 0) return true;
    sp::Node* item = tray.items()[button];
    sp_app::playSound(kItemClickSound);
    // The press takes 0.4 s in all and the lock below 0.5 s, so the next pick reads a scale that
    // is back at rest, and repeated presses don't shrink the button.
    const float sx = item->getScaleX(), sy = item->getScaleY();
    item->runAction(sp::Sequence::create({sp::ScaleTo::create(kItemPressSeconds, sx - kItemPressDip, sy - kItemPressDip),
                                          sp::ScaleTo::create(kItemPressSeconds, sx, sy)}));
    // Set before the copy is launched and kept for item_move, which takes no arguments and reads
    // `selectedCategory` and `selectedKey` when it fires.
    selectedKey = itemKey(button);
    if (content_.onPick) content_.onPick(c, button);
    // The test is on the button, not the key. Under remove-first, button 0 takes the item off, so
    // there is normally nothing to fly.
    if (button != 0 || content_.flyForButtonZero) launchCopy(c, selectedKey, p);

    bool& revealed = revealFlags[c][button];
    if (!revealed) {
        revealed = true;
        if (sp::Sprite* w = worn[c]) {
            w->stopAllActions();
            w->runAction(sp::Sequence::create({sp::DelayTime::create(kRevealAfter), sp::Show::create()}));
        }
    } else {
        revealed = false;
    }

    scheduleOnce([this](float dt) { item_move(dt); }, kApplyAfter, kItemMoveKey);
    set_touch_off();
    scheduleOnce([this](float dt) { set_touch_on(dt); }, kPickLockSeconds, kTouchOnKey);
    return true;
}

void DecorationScene::launchCopy(int category, int key, sp::Vec2 from) {
    sp::Sprite* w = worn[category];
    // A category without a worn sprite has no landing place, so no copy is made; item_move still
    // counts the pick towards completion.
    if (!w) return;
    sp::Sprite* copy = sp::Sprite::create(sp_app::fileName(content_.wornFormat, category + 1, key));
    copy->setPosition(from);
    copy->setScale(0);
    addChild(copy, DecorationScene::kCopyZ);
    // The worn sprite's position is in the subject layer's space, but the copy is a child of the
    // scene, so the point goes through world space to become a valid target.
    const sp::Vec2 target = convertToNodeSpace(subjectLayer->convertToWorldSpace(w->getPosition()));
    sp::Random& random = sp::Engine::current().random();
    // The remainder is 0 to 999, so each coordinate lies between 9000 and 9999.
    const float parkX = kParkedFrom + static_cast<float>(random.next() % kParkedSpread);
    const float parkY = kParkedFrom + static_cast<float>(random.next() % kParkedSpread);
    copy->runAction(sp::Sequence::create(
        {sp::Spawn::create({sp::MoveTo::create(kFlightSeconds, target), sp::ScaleTo::create(kFlightSeconds, 1.0f)}),
         sp::Place::create({parkX, parkY})}));
}

void DecorationScene::selectCategory(sp::Vec2 p) {
    const int n = std::min(content_.categoryCount, kMaxCategories);
    for (int i = 0; i < n; ++i) {
        // Tapping the category that is already open does nothing, so its list keeps its scroll
        // position and its last pick.
        if (i == selectedCategory || !sp_app::hits(categoryButtons[i], p)) continue;
        sp_app::playSound(sp_app::kTapSound);
        if (selectedCategory >= 0) {
            trays[selectedCategory].view()->setPosition(kListClosedAt);
            // The pulse may be stopped partway, at any scale between 0.9 and 1, so the scale has
            // to be reset as well.
            categoryButtons[selectedCategory]->stopAllActions();
            categoryButtons[selectedCategory]->setScale(1);
        }
        selectedCategory = i;
        sp::Sprite* button = categoryButtons[i];
        button->stopAllActions();
        // Pulses until another category is chosen.
        button->runAction(sp::RepeatForever::create(sp::Sequence::create(
            {sp::ScaleTo::create(kPulseSeconds, kPulseScale), sp::ScaleTo::create(kPulseSeconds, 1.0f)})));
        selectedKey = -1;
        const sp::Vec2 open = sp_app::designPoint(content_.itemPanelOpenAt.x, content_.itemPanelOpenAt.y);
        // Wait and move take 0.8 s together, inside the 1 s lock, so the panel is in place before
        // input returns. The list glides for 2 s and is still moving then.
        itemPanel->runAction(sp::Sequence::create(
            {sp::DelayTime::create(kPanelWaitSeconds), sp::EaseBackIn::create(sp::MoveTo::create(kPanelMoveSeconds, open))}));
        trays[i].view()->setPosition(content_.listOpenAt);
        trays[i].showFarEnd();
        trays[i].glideToStart(kListGlideSeconds);
        set_touch_off();
        scheduleOnce([this](float dt) { set_touch_on(dt); }, kCategoryLockSeconds, kTouchOnKey);
    }
}

// --- callbacks ---

void DecorationScene::item_move(float) {
    const int c = selectedCategory;
    if (c < 0) return;
    const int k = selectedKey;
    // A removal (key 0) marks the category as used too, so the level can be completed without
    // wearing something from every list.
    usedFlags[c] = true;
    sp::Sprite* w = worn[c];
    if (k > 0) {
        sp_app::playSuccess(toolComplete, w ? w->getPosition() : kToolCompleteAt);
        rendum_Sound();
    }
    // Under remove-first, key 0 loads image 0 of the worn family, so taking an item off is a
    // texture swap like any other.
    if (w) w->setTexture(sp_app::fileName(content_.wornFormat, c + 1, k));

    const int n = std::min(content_.categoryCount, kMaxCategories);
    // Only the first n flags count; the slots beyond the level's categories stay false. With six
    // categories, the pick in the last untouched one gets past this line, and later picks return
    // here because Done is already shown.
    if (!std::all_of(usedFlags.begin(), usedFlags.begin() + n, [](bool used) { return used; }) || done.shown()) return;
    // The next level is unlocked on completion, not when Done is pressed, so leaving through the
    // settings panel afterwards doesn't lose it.
    if (content_.unlocksLevel > 0) sp_app::unlockLevel(content_.unlocksLevel);
    sp_app::playSound(kCompleteSound);
    done.show();
    sp_app::restartEffect(fullClean);
}

void DecorationScene::rendum_Sound() { praise_.play(this); }

void DecorationScene::next_View(float) {
    const sp_app::ScreenFactories& f = sp_app::screenFactories();
    if (content_.next == NextScene::FinalView) {
        sp_app::goToScene(sp_app::makeFinalView(), sp_app::kFadeSeconds);
    } else {
        sp_app::goToScene(sp_app::makeScreen(f.levelMap, "level map"), sp_app::kFadeSeconds);
    }
}

void DecorationScene::set_touch_off() { sp_app::set_touch_off(); }

void DecorationScene::set_touch_on(float) { sp_app::set_touch_on(); }

void DecorationScene::scale_Change() { sp_app::scale_Change(); }

void DecorationScene::onExit() {
    // Done and every pick switch the whole event dispatch off; a scene that is left (after Done,
    // or by the settings panel while a lock runs) takes its pending switch-on with it, and the next
    // screen would never hear a touch again.
    sp_app::set_touch_on();
    sp::Layer::onExit();
}

}  // namespace sp_decor
