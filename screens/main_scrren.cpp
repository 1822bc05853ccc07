// Home screen: layout and its looping animations, then the touch and key handlers, then the callbacks.
#include "screens/main_scrren.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/parental_gate.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "bridge/comman_bridge.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"
#include "engine/host/url_opener.h"
#include "sugarplum_build_settings.h"

namespace {

using sp_app::Placement;
using sp_app::ScaleRule;

// --- layout ---
constexpr Placement kBackground{"mainscreen_Background.png", 320, 568, 0, ScaleRule::Canvas};
constexpr Placement kCharacter{"Main_Character_1.png", 393, 346, 16, ScaleRule::Canvas};
constexpr Placement kTitle{"mainscreen_title.png", 357, 926, 15, ScaleRule::Zero};
constexpr Placement kPlay{"mainscreen_Play.png", 130, 686, 15, ScaleRule::Zero};
// Sound and More start far to the left, at x -500, and slideIn moves them to x 60. Their y must
// match kSoundHome and kMoreHome for the slide to stay level.
constexpr Placement kSound{"mainscreen_Sound.png", -500, 60, 12};
constexpr Placement kMore{"mainscreen_More.png", -500, 155, 12};
constexpr char kSoundOffImage[] = "mainscreen_Sound_off.png";
constexpr sp::Vec2 kSnowAt{320, 1200};
constexpr float kSnowSpeed = 50;
constexpr sp::Vec2 kTapEffectAt{365, 555};
constexpr sp::Vec2 kSoundHome{60, 60};
constexpr sp::Vec2 kMoreHome{60, 155};

constexpr char kMusic[] = "bg_music.mp3";
constexpr float kHomeMusicVolume = 0.5f;
constexpr char kTitleSound[] = "title.mp3";

// --- timings (seconds) ---
constexpr float kKeypadAfter = 1.0f;
constexpr float kFirstEffectAfter = 1.0f;
// Taps open after the slide-in has ended at 2.0 + 1.0 = 3.0 s, so the moving buttons cannot be
// hit.
constexpr float kTapsFrom = 3.6f;
constexpr float kSlideWait = 2.0f, kSlideSeconds = 1.0f;
constexpr float kSoundBusy = 0.4f, kMoreBusy = 1.0f, kTitleBusy = 2.6f;
constexpr float kGoAfterPlay = 1.0f, kGoAfterMore = 0.2f, kLinkAfterMore = 0.4f, kLinkAfterGo = 1.0f;

// The factor is relative to the base scale, so 1.0 means resting size and not raw sprite scale 1.
sp::ActionInterval* scaleTo(float seconds, float s) { return sp::ScaleTo::create(seconds, sp_app::baseScale(s)); }

// Wait 1 s; twice 0.9 and 0.5; then 1.0 (2.5 s a cycle).
sp::Action* titleLoop() {
    return sp::RepeatForever::create(sp::Sequence::create(
        {sp::DelayTime::create(1.0f), scaleTo(0.3f, 0.9f), scaleTo(0.3f, 0.5f), scaleTo(0.3f, 0.9f),
         scaleTo(0.3f, 0.5f), scaleTo(0.3f, 1.0f)}));
}

// Wait 2 s; twice 0.9 and 1.0 (4 s a cycle).
sp::Action* playLoop() {
    return sp::RepeatForever::create(sp::Sequence::create({sp::DelayTime::create(2.0f), scaleTo(0.5f, 0.9f),
                                                           scaleTo(0.5f, 1.0f), scaleTo(0.5f, 0.9f),
                                                           scaleTo(0.5f, 1.0f)}));
}

// A cycle lasts the first wait plus 1 s of scaling and 2 s of rest: 4.5 s for a wait of 1.5, 5 s
// for a wait of 2. The two buttons therefore do not pulse in step.
sp::Action* pulseLoop(float waitBefore) {
    return sp::RepeatForever::create(sp::Sequence::create({sp::DelayTime::create(waitBefore), scaleTo(0.5f, 0.9f),
                                                           scaleTo(0.5f, 1.0f), sp::DelayTime::create(2.0f)}));
}

sp::Action* slideIn(sp::Vec2 to) {
    return sp::Sequence::create({sp::DelayTime::create(kSlideWait),
                                 sp::EaseBounceOut::create(sp::MoveTo::create(kSlideSeconds, sp_app::designPoint(to.x, to.y)))});
}

}  // namespace

sp::Scene* Main_Scrren::createScene() { return sp_app::createScreenScene<Main_Scrren>("Main_Scrren"); }

Main_Scrren::~Main_Scrren() = default;

bool Main_Scrren::init() {
    if (!sp::Layer::init()) return false;
    sp::Engine& engine = sp::Engine::current();
    // Audio may be absent, and the screen works without it. The track is started whatever the
    // music flag says; only the volume depends on isMusicOn.
    if (sp::Audio* audio = engine.audio()) {
        audio->playMusic(kMusic, true);
        if (isMusicOn) audio->setMusicVolume(kHomeMusicVolume);
    }

    // The listener is not kept, since this screen holds off taps with the busy flag instead of
    // switching its listener.
    sp_app::listenForTouches(this);
    // enableKeypad uses keyListener without a null check. That holds because the listener is
    // created right below, long before the 1 s timer can fire.
    scheduleOnce([this](float) { enableKeypad(); }, kKeypadAfter, "enableKeypad");
    keyListener = sp::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](sp::KeyCode k, sp::Event* e) { onKeyReleased(k, e); };
    engine.events().addEventListenerWithSceneGraphPriority(keyListener, this);

    background = sp_app::place(this, kBackground);
    snow = sp_app::createSnow(kSnowSpeed);
    snow->setPosition(sp_app::designPoint(kSnowAt.x, kSnowAt.y));
    snow->setScale(sp_app::baseScale());
    addChild(snow, 0);
    character = sp_app::place(this, kCharacter);
    title = sp_app::place(this, kTitle);
    playButton = sp_app::place(this, kPlay);
    // The picture follows the music flag, so a player who comes back with music off sees the off
    // image at once.
    soundButton = sp_app::place(this, {isMusicOn ? kSound.image : kSoundOffImage, kSound.x, kSound.y, kSound.z});
    moreButton = sp_app::place(this, kMore);

    title->runAction(titleLoop());
    playButton->runAction(playLoop());
    soundButton->runAction(slideIn(kSoundHome));
    moreButton->runAction(slideIn(kMoreHome));

    tapEffect = sp_app::addTapEffect(this, kTapEffectAt);

    // first_effect comes at 1 s, while the buttons are still waiting to slide. The pulses change
    // scale and the slide changes position, so they can overlap: Sound's first pulse begins at 1.0
    // + 1.5 = 2.5 s, in the middle of its slide.
    scheduleOnce([this](float) { first_effect(); }, kFirstEffectAfter, "first_effect");
    scheduleOnce([this](float) { touch_true(); }, kTapsFrom, "touch_true");
    // Stays set until touch_true runs at 3.6 s; without that timer the screen would take no tap at
    // all.
    busy = true;
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- touch and key handlers ---

void Main_Scrren::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::First);
    if (busy) return;
    if (sp_app::hits(soundButton, p)) {
        busy = true;
        sp_app::playSound(sp_app::kTapSound);
        scheduleOnce([this](float) { touch_true(); }, kSoundBusy, "touch_true");
        // The base scale is passed and not the current one, because the button may be caught in
        // mid-pulse, for example at 0.9.
        sp_app::pressEffect(soundButton, sp_app::baseScale());
        // Music and effects switch together, decided by the music flag alone.
        const float on = isMusicOn ? 0.0f : 1.0f;
        // Reads isMusicOn as it stood before the switch, like the line above, so keep both ahead
        // of the GameApp calls. With music on, the off image is shown and both calls get 0; with
        // music off, the normal image and 1.
        soundButton->setTexture(isMusicOn ? kSoundOffImage : kSound.image);
        GameApp::setMusicStatus(on);
        GameApp::setSoundStatus(on);
    } else if (sp_app::hits(playButton, p)) {
        busy = true;  // until the level map replaces this screen
        // Go_Effect runs a second later and knows where to go only from mode, so it is set
        // together with the timer.
        mode = kToLevelMap;
        tapEffect->setPosition(playButton->getPosition());
        sp_app::restartEffect(tapEffect);
        sp_app::playSound(sp_app::kLevelSound);
        sp_app::pressEffect(playButton, sp_app::baseScale());
        scheduleOnce([this](float) { Go_Effect(); }, kGoAfterPlay, "Go_Effect");
    } else if (sp_app::hits(moreButton, p)) {
        // With the parental gate on, the tap asks the grown-ups' question first (no gate: at once).
        sp_app::throughParentalGate(sp_app::kGateForMore, [this] { pressMore(); });
    } else if (sp_app::hits(title, p)) {
        // Blocks taps for 2.6 s, so the title sound cannot be started again on top of itself by
        // quick tapping.
        busy = true;
        scheduleOnce([this](float) { touch_true(); }, kTitleBusy, "touch_true");
        sp_app::playSound(kTitleSound);
        sp_app::pressEffect(title, sp_app::baseScale());
    }
}

// Runs as the gate's callback, so the state is set here and not in onTouchesBegan: a tap that does
// not get past the gate leaves mode and busy as they were.
void Main_Scrren::pressMore() {
    mode = kToStorePage;
    busy = true;
    scheduleOnce([this](float) { touch_true(); }, kMoreBusy, "touch_true");
    // Has to fire before the 0.4 s openLink timer below. At 0.2 s Go_Effect replaces that timer;
    // if it came after 0.4 s, the page would open twice.
    scheduleOnce([this](float) { Go_Effect(); }, kGoAfterMore, "Go_Effect");
    sp_app::playSound(sp_app::kTapSound);
    // Go_Effect re-schedules this pending one-shot, so the page opens once, 1.2 s after the tap.
    scheduleOnce([this](float) { openLink(); }, kLinkAfterMore, "openLink");
    sp_app::pressEffect(moreButton, sp_app::baseScale());
}

void Main_Scrren::onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}

void Main_Scrren::onTouchesEnded(const std::vector<sp::Touch*>&, sp::Event*) {}

void Main_Scrren::onKeyReleased(sp::KeyCode key, sp::Event*) {
    // Unlike the level map, this screen leaves Back without effect while a review is running.
    if (key != sp::KeyCode::Back || isReviewRunning) return;
    CommanBridge::getInstance()->showExitDialog();
    // Off for 1 s, so that repeated presses of Back do not ask for several exit dialogs;
    // enableKeypad turns it on again.
    keyListener->setEnabled(false);
    scheduleOnce([this](float) { enableKeypad(); }, kKeypadAfter, "enableKeypad");
}

// --- callbacks ---

void Main_Scrren::first_effect() {
    sp_app::playSound(kTitleSound);
    // These loops never end, so first_effect must run once per screen: a second call would put
    // another pulse on each button and the two would fight over its scale.
    soundButton->runAction(pulseLoop(1.5f));
    moreButton->runAction(pulseLoop(2.0f));
}

void Main_Scrren::touch_true() { busy = false; }

void Main_Scrren::enableKeypad() { keyListener->setEnabled(true); }

// The shared second step of Play and More, told apart by mode. With kNone it does nothing.
void Main_Scrren::Go_Effect() {
    if (mode == kToLevelMap) {
        sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().levelMap, "the level map"),
                          sp_app::kFadeSeconds);
    } else if (mode == kToStorePage) {
        // Uses the same key as the timer in pressMore, so the pending call is replaced and not
        // doubled: 0.2 s already gone plus 1.0 s from here gives 1.2 s.
        scheduleOnce([this](float) { openLink(); }, kLinkAfterGo, "openLink");
    }
}

void Main_Scrren::openLink() {
    // With no URL service the tap ends here without a message, and the screen carries on as
    // before.
    if (sp::UrlOpener* urls = sp::Engine::current().urls()) urls->openUrl(sp::build::kDeveloperUrl);
}
