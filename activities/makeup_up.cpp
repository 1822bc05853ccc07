// The makeup scene: the face layers, the bar, the trays, and the touch handlers that open the zoom
// popup, choose trays and apply items.
#include "activities/makeup_up.h"

#include "activities/content_vec.h"
#include "app/file_names.h"
#include "app/globals.h"
#include "app/progress.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "app/success_effect.h"
#include "engine/core/actions.h"
#include "screens/setting_panel.h"

using namespace sp_makeup;

namespace {

using sp_content::MakeupPicture;
// Where the scene keeps each fixed picture of the face, by MakeupPicture.
sp::Sprite* Makup_up::* const kPictureSlot[] = {&Makup_up::background, &Makup_up::eyeWhite, &Makup_up::girl,
                                                &Makup_up::eyeLiner, &Makup_up::hair};

sp::Sprite* addSprite(sp::Node* parent, const std::string& image, sp::Vec2 at, int z = 0) {
    sp::Sprite* s = sp::Sprite::create(image);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

}  // namespace

sp::Scene* Makup_up::createScene() { return sp_app::createScreenScene<Makup_up>("Makup_up"); }

Makup_up::Makup_up()
    : praise(std::vector<std::string>(std::begin(kPraiseSounds), std::end(kPraiseSounds)), kPraiseChoices) {}

bool Makup_up::init() {
    if (!sp::Layer::init()) return false;
    sp_app::listenForTouches(this);
    zoom.build(this, buildFace());
    bottomBar = addSprite(this, kBarImage, kBarAt);
    bottomBar->setAnchorPoint({0.5f, 0});
    buildButtonsAndTrays();

    panel = SettingPanel::create();
    addChild(panel, kPanelZ);
    panel->setPosition(kPanelAt);
    doneButton.create(this, kDoneAt);
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- layout ---

// Returns the worn layers as the close-ups copy them, on either side of the girl's picture.
ZoomPopup::Face Makup_up::buildFace() {
    ZoomPopup::Face worn;
    bool underGirl = true;
    for (const sp_content::MakeupFaceRow& row : sp_content::kMakeupFaceOrder) {
        if (!row.category) {
            const sp_content::Sprite& picture = sp_content::picture(row.picture);
            this->*kPictureSlot[static_cast<int>(row.picture)] = addSprite(this, picture.file, vec(picture.at));
            if (row.picture == MakeupPicture::Girl) underGirl = false;
            if (row.picture == MakeupPicture::EyeWhite) worn.underGirl.push_back({0, eyeWhite});
            continue;
        }
        const MakeupCategory& c = kCategories[row.category];
        sp::Sprite* layer = addSprite(this, sp_app::fileName(kFaceLayerImage, row.category, *c.count), c.faceAt);
        layer->setVisible(shownByFlag(c.flagByte));
        faceLayer[row.category] = layer;
        (underGirl ? worn.underGirl : worn.overGirl).push_back({row.category, layer});
    }
    return worn;
}

void Makup_up::buildButtonsAndTrays() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        const MakeupCategory& c = kCategories[k];
        // Popup buttons become children of zoomLayer and start hidden; openZoom shows the ones its
        // mode lists.
        categoryButton[k] = addSprite(c.inPopup ? zoom.zoomLayer : this, sp_app::fileName(kButtonImage, k), c.buttonAt);
        categoryButton[k]->setVisible(!c.inPopup);
        // Numbers 7 and 9 get trays as well, since hideTrays walks all eleven.
        buildTray(k);
    }
}

void Makup_up::buildTray(int category) {
    const sp::Size holder = zoom.itemTray->getContentSize();
    sp_app::ItemTray tray = sp_app::ItemTray::create(zoom.itemTray, sp_app::ItemTray::Axis::Horizontal,
                                                     {holder.width - kTrayMargins, kTrayHeight});
    float s = 0;
    for (int j = 1; j <= kItemsPerTray; ++j) {
        sp::Sprite* circle = sp::Sprite::create(kCircleImage);
        const float w = circle->getContentSize().width;
        circle->setPosition(s + w / 2, kCircleY);
        const sp::Size inside = circle->getContentSize();
        addSprite(circle, sp_app::fileName(kIconImage, kCategories[category].icons, j),
                  {inside.width / 2, inside.height / 2}, kIconZ);
        tray.add(circle);
        // `s` is the next circle's left edge. With circles 100 wide the centres fall at 50, 200,
        // 350 and so on, and the final length is 1500, including a gap after the last one.
        s += w + kCircleGap;
    }
    tray.setContentLength(s, kTrayHeight);
    tray.view()->setPosition(kTrayInset, 0);
    tray.showFarEnd();
    // Scale 0 is what closed means for a tray: itemTapped tests for it and openTray sets 1.
    tray.view()->setScale(0);
    itemScroll[category] = tray;
}

// --- touch handling ---

void Makup_up::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (touches.empty()) return;
    // Recorded before the open test because itemTapped needs the start of the touch as well as its
    // end to pick an item.
    touchBeganPoint = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    if (zoom.isOpen()) return;
    doneButton.press(touchBeganPoint, [this] { next_View(0); }, "next_View");
}

void Makup_up::onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}

void Makup_up::onTouchesEnded(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (touches.empty()) return;
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    // Short-circuiting stops at the first handler that returns true. The close button is tried
    // first, then the open tray, then the buttons of the popup or the bar; false from the last one
    // skips the completion check.
    const bool goOn = closeTapped(p) || itemTapped(p) || (zoom.isOpen() ? popupButtonTapped(p) : barButtonTapped(p));
    if (goOn) checkCompletion();
}

bool Makup_up::closeTapped(sp::Vec2 p) {
    if (!zoom.isOpen() || !sp_app::hits(zoom.closeButton, p)) return false;
    // Every pulse stops, not only the current category's: a pulsing button 7 or 9 would otherwise
    // refuse the next tap in the closed popup's next opening.
    stopPulses();
    // The shrink need not finish: hideTrays cuts it off if the popup is reopened within its 0.1
    // seconds.
    trayOf(current())->runAction(sp::ScaleTo::create(kTrayCloseSeconds, 0));
    sp_app::playSound(sp_app::kTapSound);
    zoom.close();
    return true;
}

// A tap inside the open tray's window is the tray's, on a circle or between them: the sub-category
// buttons' tops reach into the window, and a tap between two circles must not change the tray.
bool Makup_up::itemTapped(sp::Vec2 p) {
    if (!zoom.isOpen() || trayOf(current())->getScale() == 0) return false;
    const sp_app::ItemTray& tray = itemScroll[current()];
    if (!tray.tapsWindow(this, touchBeganPoint, p)) return false;
    const int picked = tray.pick(this, touchBeganPoint, p);
    if (picked >= 0) {
        sp_app::pressEffect(tray.items()[static_cast<size_t>(picked)]);
        applyItem(picked + 1);
    }
    return true;
}

bool Makup_up::popupButtonTapped(sp::Vec2 p) {
    for (int k = 1; k <= kCategoryCount; ++k) {
        sp::Sprite* b = categoryButton[k];
        // A button with a running action is the pulsing, already chosen one, so tapping it again
        // does not restart its tray.
        if (!b->isVisible() || b->getNumberOfRunningActions() != 0 || !sp_app::hits(b, p)) continue;
        // The bar is inactive while the popup is open.
        if (!kCategories[k].inPopup) return false;
        chooseCategory(kCategories[k].tray, k);
    }
    return true;
}

bool Makup_up::barButtonTapped(sp::Vec2 p) {
    // The bar holds buttons 2, 3, 4 and 6, so all of them lie within this range.
    constexpr int kLastTested = 8;
    for (int k = 1; k <= kLastTested; ++k) {
        sp::Sprite* b = categoryButton[k];
        if (!b->isVisible() || !sp_app::hits(b, p)) continue;
        // Sub-category buttons keep their shown flag inside the closed popup.
        if (kCategories[k].inPopup) return false;
        openZoom(k);
    }
    return true;
}

void Makup_up::checkCompletion() {
    for (int k : kRequired)
        if (!categoryUsed[k]) return;
    sp_app::unlockLevel(kUnlockedLevel);
    doneButton.show();
}

// --- popup and trays ---

void Makup_up::openZoom(int button) {
    // The mode is not 0 here, as each of the four bar buttons has a row in kZoomModes.
    const int mode = zoomModeOfButton(button);
    const ZoomMode& m = kZoomModes[mode];
    // A tray still shrinking from the last closing must not show in this opening.
    hideTrays();
    zoom.open(mode);
    for (int k = 1; k <= kCategoryCount; ++k) {
        if (!kCategories[k].inPopup) continue;
        bool shown = false;
        for (int sub : m.subButtons) shown = shown || sub == k;
        categoryButton[k]->setVisible(shown);
    }
    if (m.trayAtOnce) chooseCategory(m.trayAtOnce, button);
}

// `category` selects the tray and the number that items change; `button` is the one that pulses.
// They differ for 7 and 9: button 9 opens tray 6, so its items change Lip_Count. stopPulses has to
// run before pulse, because it clears the actions of every button.
void Makup_up::chooseCategory(int category, int button) {
    currentCategory = category - 1;
    hideTrays();
    stopPulses();
    pulse(button);
    openTray();
}

// Called with every tray hidden and still.
void Makup_up::openTray() {
    sp_app::ItemTray& tray = itemScroll[current()];
    // Jumping to the far end first gives the glide its starting point, even if the tray was
    // scrolled earlier.
    tray.showFarEnd();
    tray.view()->setScale(1);
    tray.glideToStart(kTrayGlideSeconds);
}

// Stops a closing tray's shrink too, so no tray of an earlier opening reappears.
void Makup_up::hideTrays() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        trayOf(k)->stopAllActions();
        trayOf(k)->setScale(0);
    }
}

// A pulse stopped halfway would leave its button enlarged.
void Makup_up::stopPulses() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        categoryButton[k]->stopAllActions();
        categoryButton[k]->setScale(1);
    }
}

void Makup_up::pulse(int button) {
    // Runs until stopPulses ends it; one beat takes 0.6 seconds, half growing to 1.1 and half
    // returning to 1.
    categoryButton[button]->runAction(sp::RepeatForever::create(sp::Sequence::create(
        {sp::ScaleTo::create(kPulseSeconds, kPulseScale), sp::ScaleTo::create(kPulseSeconds, 1.0f)})));
}

// --- applying items ---

void Makup_up::applyItem(int item) {
    // Never 7 or 9, since no button's tray entry and no trayAtOnce names them; `count` and
    // faceLayer[k] are therefore non-null below.
    const int k = current();
    const MakeupCategory& c = kCategories[k];
    int& n = *c.count;
    switch (c.rule) {
        case ApplyRule::Set:
            n = item;
            break;
        case ApplyRule::SetOrClear:
            // Tapping 5 stores 5 and tapping 5 again stores 0. The layer stays visible and then
            // loads makeup_use_item_3_0.png.
            n = n == item ? 0 : item;
            break;
        case ApplyRule::Toggle: {
            // Both tests matter: blush stores 9 when off, and 9 is also a real item. Tapping 9
            // while the layer is hidden must put it on, which the number alone would read as
            // taking it off. Tapping 4 twice from hidden gives flag true and number 4, then flag
            // false and number 9.
            const bool takeOff = faceLayer[k]->isVisible() && n == item;
            selectedOutfit[c.flagByte] = !takeOff;
            n = takeOff ? c.offValue : item;
            faceLayer[k]->setVisible(!takeOff);
            break;
        }
    }
    // Taking a variant off or clearing the eyebrow counts as use too.
    categoryUsed[k] = 1;
    sp_app::playSound(sp_app::kSuccessSound);  // the makeup has no particle to burst
    rendum_Sound();
    // Has to follow the switch, so that `n` is the number just stored; the popup is given the same
    // one.
    faceLayer[k]->setTexture(sp_app::fileName(kFaceLayerImage, k, n));
    zoom.showItem(k, n);
}

// --- praise, leaving ---

void Makup_up::rendum_Sound() { praise.play(this); }

void Makup_up::next_View(float) {
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().levelMap, "the level map"), kLeaveFadeSeconds);
}
