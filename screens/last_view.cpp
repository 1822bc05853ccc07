// Final view: layout, the buttons' drop-in, Home's reset and More's link.
#include "screens/last_view.h"

#include "app/globals.h"
#include "app/parental_gate.h"
#include "app/progress.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/url_opener.h"
#include "engine/storage/files.h"
#include "sugarplum_build_settings.h"

namespace {

constexpr char kBackgroundImage[] = "Room_Decoration_Bg.png";
constexpr char kRoomPhoto[] = "Room_Photo_1.png";
constexpr char kTreePhoto[] = "Tree_Photo_1.png";
constexpr char kDressPhoto[] = "Dress_Photo_1.png";
constexpr sp::Vec2 kCentre{320, 568};
constexpr sp::Vec2 kTreeAt{550, 554};
constexpr sp::Vec2 kDressAt{242, 441};

constexpr char kHomeImage[] = "Home.png";
constexpr char kMoreImage[] = "mainscreen_More.png";
// Each button keeps its x from start to end, so the drop is a straight vertical move in design
// units, for Home from (50, 1500) to (50, 1085).
constexpr sp::Vec2 kHomeFrom{50, 1500}, kHomeTo{50, 1085};
constexpr sp::Vec2 kMoreFrom{590, 1500}, kMoreTo{590, 1085};
constexpr float kDropAfter = 1.0f;     // seconds before the buttons start to drop
constexpr float kDropSeconds = 0.5f;
constexpr float kDropPeriod = 0.3f;    // elastic-in period

constexpr float kHomeLock = 2.0f;      // touches off after Home, seconds
constexpr float kMoreLock = 1.0f;      // after More: at most one page a second
// Shorter than kHomeLock on purpose of order: the scene change is asked for at 1 s while touches
// stay off until 2 s, so a second tap cannot restart the wait.
constexpr float kHomeLeaveAfter = 1.0f;

}  // namespace

sp::Scene* Last_View::createScene() { return sp_app::createScreenScene<Last_View>("Last_View"); }

bool Last_View::init() {
    if (!sp::Layer::init()) return false;
    touchListener = sp_app::listenForTouches(this);
    touches_.attach(this, touchListener);
    // The level map opens on the card of Which_Level, so after this screen its next visit begins
    // at card 1.
    Which_Level = 1;

    background = sp_app::place(this, {kBackgroundImage, kCentre.x, kCentre.y, 0, sp_app::ScaleRule::Canvas});
    // Each photo is loaded on its own and may come back null. One that is absent leaves a gap but
    // does not stop init, so check these pointers before using them. Background, photos and
    // buttons share z 0, so keep the order of these calls.
    roomPhoto = addPhoto(kRoomPhoto, kCentre);
    treePhoto = addPhoto(kTreePhoto, kTreeAt);
    dressPhoto = addPhoto(kDressPhoto, kDressAt);
    homeButton = addDroppingButton(kHomeImage, kHomeFrom, kHomeTo);
    moreButton = addDroppingButton(kMoreImage, kMoreFrom, kMoreTo);
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- layout ---

sp::Sprite* Last_View::addPhoto(const char* file, sp::Vec2 at) {
    sp::Files* files = sp::Engine::current().files();
    if (!files) {
        sp::log("Last_View: no writable directory; %s left out", file);
        return nullptr;
    }
    // Read from the file each time: a new playthrough's photo replaces the last one on screen.
    sp::Sprite* photo = sp::Sprite::createFromWrittenFile(files->writablePath() + file);
    // The sprite must be tested before it is placed or added; the caller gets null and the other
    // photos are still tried.
    if (!photo) {
        sp::log("Last_View: %s missing or unreadable; left out", file);
        return nullptr;
    }
    photo->setPosition(sp_app::designPoint(at.x, at.y));
    sp_app::fitToCanvas(photo);
    addChild(photo, 0);
    return photo;
}

sp::Sprite* Last_View::addDroppingButton(const char* image, sp::Vec2 from, sp::Vec2 to) {
    sp::Sprite* button = sp_app::place(this, {image, from.x, from.y, 0, sp_app::ScaleRule::Canvas});
    // The running sequence is also the button's lock: onTouchesBegan ignores a button while it has
    // running actions. With 1.0 s of delay and 0.5 s of movement, taps count from 1.5 s on. A
    // looping action added here would keep the button dead for good.
    button->runAction(sp::Sequence::create(
        sp::DelayTime::create(kDropAfter),
        sp::EaseElasticIn::create(sp::MoveTo::create(kDropSeconds, sp_app::designPoint(to.x, to.y)), kDropPeriod)));
    return button;
}

// --- touch handling ---

void Last_View::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    // A button still dropping or still pressed takes no tap.
    if (homeButton->getNumberOfRunningActions() == 0 && sp_app::hits(homeButton, p)) {
        setToucheOff(kHomeLock);
        sp_app::playSound(sp_app::kTapSound);
        // The button is at rest here, as the test above requires no running action, so its current
        // scale is the one it was placed with.
        sp_app::pressEffect(homeButton, homeButton->getScaleX());
        // Written at the tap, so closing the app before the home screen still starts the game over.
        sp_app::relockLevels();
        scheduleOnce([this](float) { next_View(); }, kHomeLeaveAfter, "first_effect");
    } else if (moreButton->getNumberOfRunningActions() == 0 && sp_app::hits(moreButton, p)) {
        // The lock, sound and press effect belong to pressMore, so they start when the gate runs
        // the callback and not at the tap itself.
        sp_app::throughParentalGate(sp_app::kGateForMore, [this] { pressMore(); });
    }
}

// The touch lock comes first, then the page is asked for in the same call, with no timer in
// between as Home has.
void Last_View::pressMore() {
    setToucheOff(kMoreLock);
    sp_app::playSound(sp_app::kTapSound);
    sp_app::pressEffect(moreButton, moreButton->getScaleX());
    if (sp::UrlOpener* urls = sp::Engine::current().urls()) {
        urls->openUrl(sp::build::kDeveloperUrl);
    } else {
        sp::log("Last_View: no URL service; the developer page is not opened");
    }
}

void Last_View::onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}

void Last_View::onTouchesEnded(const std::vector<sp::Touch*>&, sp::Event*) {}

// --- callbacks ---

void Last_View::setToucheOff(float seconds) { touches_.offFor(seconds); }

void Last_View::setTouche(float) { touches_.on(); }

// Reached through the timer set at Home's tap; relockLevels has already run by then, so only the
// scene change is left to do.
void Last_View::next_View() {
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().home, "the home screen"), sp_app::kFadeSeconds);
}
