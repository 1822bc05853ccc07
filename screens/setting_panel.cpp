// Settings panel: layout, then the button and key handlers, then the callbacks.
#include "screens/setting_panel.h"

#include "app/file_names.h"
#include "app/game_app.h"
#include "app/globals.h"
#include "app/parental_gate.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "app/settings_keys.h"
#include "bridge/comman_bridge.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace {

// --- layout ---
constexpr char kButtonImageFormat[] = "setting_%d.png";
constexpr char kMusicOnImage[] = "setting_3.png";
constexpr char kMusicOffImage[] = "setting_3_off.png";
// All four buttons start stacked on this point; openPanel fans three of them out and closePanel
// brings them back.
constexpr sp::Vec2 kButtonsAt{388, 505};
constexpr int kButtonCount = 4;
constexpr char kScreenshotFile[] = "Saved_Image.png";

// --- timings (seconds) ---
constexpr float kKeypadAfter = 1.0f;
// Longer than the slowest slide, which takes 3 x 0.1 = 0.3 s, so the buttons wake only after they
// have come to rest.
constexpr float kOpenLock = 0.8f;
constexpr float kGearLockAfterClose = 1.0f;
// As long as the three jelly steps of 0.1 s together.
constexpr float kPressLock = 0.3f;
constexpr float kNavigateAfter = 0.5f;
constexpr float kSlideSecondsPerStep = 0.1f;
// In button widths per step: the buttons stop 1.2, 2.4 and 3.6 widths from the gear, which leaves
// a gap of 0.2 of a width between neighbours of equal size.
constexpr float kSlideWidths = 1.2f;
constexpr float kJellyStep = 0.1f;

std::string buttonImage(int i) { return sp_app::fileName(kButtonImageFormat, i); }

}  // namespace

SettingPanel* SettingPanel::create() {
    auto* panel = new SettingPanel();
    panel->autorelease();
    return panel->init() ? panel : nullptr;
}

SettingPanel::~SettingPanel() = default;

bool SettingPanel::init() {
    if (!sp::Layer::init()) return false;
    scheduleOnce([this](float) { enableKeypad(); }, kKeypadAfter, "enableKeypad");
    keyListener = sp::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](sp::KeyCode k, sp::Event* e) { onKeyReleased(k, e); };
    sp::Engine::current().events().addEventListenerWithSceneGraphPriority(keyListener, this);

    openingStyle = kSlidesRight;
    panelState = 0;
    // Image number, tag and array slot run together: i = 2 gives setting_2.png, tag 102
    // (kLevelMapTag) and settingButton[1]. A change to the order of the images has to keep the
    // tags in step, since settingAction goes by tag.
    for (int i = 1; i <= kButtonCount; ++i) {
        const std::string image = buttonImage(i);
        auto* b = sp::MenuItemImage::create(image, image,
                                            [this](sp::Ref* s) { settingAction(static_cast<sp::MenuItemImage*>(s)); });
        b->setScale(1);
        b->setTag(kGearTag - 1 + i);
        b->setPosition(kButtonsAt);
        if (i > 1) {
            b->setVisible(false);
            b->setEnabled(false);
        }
        settingButton[i - 1] = b;
    }
    // The gear last, so that it draws over the buttons stacked under it.
    menu = sp::Menu::createWithItems({settingButton[3], settingButton[2], settingButton[1], settingButton[0]});
    menu->setPosition(0, 0);
    addChild(menu);
    // The button was made with the music-on image; the picture is set from the shared flag, so a
    // panel built while music is off shows it.
    settingButton[2]->getNormalImage()->setTexture(isMusicOn ? kMusicOnImage : kMusicOffImage);
    disablePanel();
    return true;
}

// --- button and key handlers ---

void SettingPanel::settingAction(sp::MenuItemImage* sender) {
    switch (sender->getTag()) {
        case kGearTag:
            sp_app::playSound(sp_app::kTapSound);
            jellyEffect(sender);
            if (panelState == 0) {
                openPanel();
            } else {
                closePanel();
            }
            break;
        case kLevelMapTag:
            // Effects are stopped before the tap sound starts; the other way round, the tap would
            // be cut off too. Without an audio object the step is skipped.
            if (sp::Audio* audio = sp::Engine::current().audio()) audio->stopAllEffects();
            sp_app::playSound(sp_app::kTapSound);
            reenableAfter(kPressLock);
            jellyEffect(sender);
            // Waits 0.5 s, so the 0.3 s press feedback can be seen to its end before the scene
            // changes.
            scheduleOnce([this](float) { navigationLevel(); }, kNavigateAfter, "navigationLevel");
            break;
        case kMusicTag:
            jellyEffect(sender);
            if (!isMusicOn) {
                sender->getNormalImage()->setTexture(kMusicOnImage);
                GameApp::setMusicStatus(1.0f);
            } else {
                // The tap is started before the music status drops to 0.
                sp_app::playSound(sp_app::kTapSound);
                sender->getNormalImage()->setTexture(kMusicOffImage);
                GameApp::setMusicStatus(0.0f);
            }
            reenableAfter(kPressLock);
            break;
        case kShareTag:
            // Checked here so that no question is put up during a share, and again in the
            // callback, because the answer comes later and a share may have begun by then.
            if (isShareRunning) break;
            // The share sheet leaves the game: with the parental gate on, only after the right answer.
            sp_app::throughParentalGate(sp_app::kGateForShare, [self = sp::RefPtr<SettingPanel>(this)] {
                if (!isShareRunning) self->shareScreenshot();
            });
            break;
        default:
            break;
    }
}

// The gear is not locked here, so a tap on it during the slide closes the panel again.
void SettingPanel::openPanel() {
    sp_app::playSound(sp_app::kTapSound);
    panelState = 1;
    reenableAfter(kOpenLock);
    for (int k = 2; k <= kButtonCount; ++k) {
        sp::MenuItemImage* b = settingButton[k - 1];
        // A slide home that is still running ends in Hide, which would make the button vanish
        // after the panel has opened.
        b->stopAllActions();
        b->setVisible(true);
        // The shift counts from where the button is now, so the buttons must be back on the gear.
        // For a button 100 wide, k = 3 moves 240 to the right in 0.2 s.
        const float shift = kSlideWidths * (k - 1) * b->getContentSize().width;
        b->runAction(sp::MoveTo::create(kSlideSecondsPerStep * (k - 1), b->getPosition() + sp::Vec2(shift, 0)));
    }
}

void SettingPanel::closePanel() {
    panelState = 0;
    disablePanel();
    // A re-enable still pending from the opening would wake the buttons while they slide home.
    unschedule("enablePanel");
    sp::MenuItemImage* gear = settingButton[0];
    // The gear rests for 1 s, well past the 0.3 s of the longest slide home, so openPanel finds
    // the buttons back at their start.
    gear->setEnabled(false);
    gear->runAction(sp::Sequence::create(
        {sp::DelayTime::create(kGearLockAfterClose), sp::CallFunc::create([gear] { gear->setEnabled(true); })}));
    for (int k = 2; k <= kButtonCount; ++k) {
        sp::MenuItemImage* b = settingButton[k - 1];
        b->stopAllActions();
        b->runAction(sp::Sequence::create(
            {sp::MoveTo::create(kSlideSecondsPerStep * (k - 1), gear->getPosition()), sp::Hide::create()}));
    }
}

void SettingPanel::shareScreenshot() {
    sp_app::playSound(sp_app::kTapSound);
    jellyEffect(settingButton[3]);
    reenableAfter(kPressLock);
    CommanBridge::getInstance()->showLoadingBar();
    // Hidden before the capture, to keep the panel out of the picture. The scene's vertical scale
    // is set to 1 for the same picture; afterCaptured brings both back.
    setVisible(false);
    if (sp::Scene* scene = sp::Engine::current().director().getRunningScene()) scene->setScaleY(1.0f);
    sp::RefPtr<SettingPanel> self(this);  // the completion may come after the scene is gone
    sp::Engine::current().captureScreen(kScreenshotFile,
                                        [self](bool ok, const std::string& path) { self->afterCaptured(ok, path); });
    // While this is set, further share taps are dropped. afterCaptured clears it when the capture
    // fails; after a success it stays set there.
    isShareRunning = true;
}

void SettingPanel::onKeyReleased(sp::KeyCode key, sp::Event*) {
    if (key != sp::KeyCode::Back || isReviewRunning) return;
    // Switched off before the scene change, so that another release of the key does not start the
    // change again.
    keyListener->setEnabled(false);
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().levelMap, "the level map"), sp_app::kFadeSeconds);
}

// --- callbacks ---

void SettingPanel::jellyEffect(sp::Node* button) {
    button->runAction(sp::Sequence::create({sp::ScaleTo::create(kJellyStep, 0.9f, 1.0f),
                                            sp::ScaleTo::create(kJellyStep, 1.0f, 0.9f),
                                            sp::ScaleTo::create(kJellyStep, 1.0f)}));
}

void SettingPanel::reenableAfter(float seconds) {
    disablePanel();
    unschedule("enablePanel");
    scheduleOnce([this](float) { enablePanel(); }, seconds, "enablePanel");
}

// Starts at index 1: the gear is left out here and in disablePanel, so it can still close the
// panel while the others are locked.
void SettingPanel::enablePanel() {
    for (int i = 1; i < kButtonCount; ++i) settingButton[i]->setEnabled(true);
}

void SettingPanel::disablePanel() {
    for (int i = 1; i < kButtonCount; ++i) settingButton[i]->setEnabled(false);
}

void SettingPanel::navigationLevel() {
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().levelMap, "the level map"), sp_app::kFadeSeconds);
}

// Share sheet or clean-up comes first and happens even if the scene has gone; only the steps that
// touch the scene depend on the panel still being in the running one.
void SettingPanel::afterCaptured(bool succeeded, const std::string& path) {
    if (succeeded) {
        sp::logDebug(" screen shot%s", path.c_str());
        CommanBridge::getInstance()->openShareSheet(path.c_str());
    } else {
        // Without this the panel stays hidden and the share button dead until a share completes.
        sp::log("Screenshot failed (%s); share cancelled", path.c_str());
        CommanBridge::getInstance()->hideLoadingBar();
        isShareRunning = false;
    }
    // The player may have left the scene while the picture was taken; then there is nothing to restore.
    const sp::Scene* scene = getScene();
    if (!scene || scene != sp::Engine::current().director().getRunningScene()) return;
    sp_app::scale_Change();  // the saved banner scale, when it is below 1
    setVisible(true);
}

void SettingPanel::enableKeypad() { keyListener->setEnabled(true); }
