// Level map: layout, then the touch and key handlers, then the callbacks.
#include "screens/level_map.h"

#include <string>

#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "app/settings_keys.h"
#include "bridge/comman_bridge.h"
#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace {

using sp_app::Placement;
using sp_app::ScaleRule;

// --- layout ---
constexpr Placement kBackground{"Level_Bg.png", 320, 568, 0};
// Both arrows use one image; init flips the previous one to point the other way.
constexpr Placement kNext{"Level_new_Next.png", 550, 130, 0};
constexpr Placement kPrevious{"Level_new_Next.png", 87, 137, 0};
constexpr sp::Vec2 kCardAt{320, 568};
constexpr char kCardImageFormat[] = "Level_main_new_%d.png";
constexpr char kLockImage[] = "lock.png";
constexpr Placement kHome{"Home.png", 69, 1043, 20};
constexpr sp::Vec2 kTapEffectAt{365, 555};

// --- timings (seconds) ---
constexpr float kInputBlockSeconds = 1.5f;
// Falls inside the 1.5 s input block, so the ad is requested while taps on the map are still
// ignored.
constexpr float kInterstitialAfter = 0.7f;
// A card change is two halves in a row, 0.25 s out and 0.25 s in. Together they make the 0.5 s of
// kCardChangeLock, so change the two values together.
constexpr float kCardHalfSwap = 0.25f;
constexpr float kCardChangeLock = 0.5f;
// Must stay longer than kLevelStartAfter, so that touches are still off when goToLevel fires at
// 0.5 s.
constexpr float kLevelStartLock = 1.0f;
constexpr float kLevelStartAfter = 0.5f;
// One round of Home's hop lasts 0.3 + 1.0 + 2.3 = 3.6 s.
constexpr float kHopWait = 0.3f, kHopSeconds = 1.0f, kHopHeight = 30, kHopRest = 2.3f;
constexpr int kHops = 2;

std::string cardImage(int level) {
    char name[64];
    std::snprintf(name, sizeof name, kCardImageFormat, level);
    return name;
}

// Without a settings store each level counts as locked, level 1 included, and then no card can be
// started.
bool unlocked(int level) {
    sp::SettingsStore* store = sp::Engine::current().store();
    return store && store->getBool(sp_app::levelInfoKey(level));
}

}  // namespace

sp::Scene* Level_Map::createScene() { return sp_app::createScreenScene<Level_Map>("Level_Map"); }

Level_Map::~Level_Map() = default;

bool Level_Map::init() {
    sp::logDebug("LEvel Screen1");
    if (!sp::Layer::init()) return false;
    sp::Engine& engine = sp::Engine::current();
    if (engine.store()) engine.store()->setInt(sp_app::key::kLevel1Open, 1);

    touchListener = sp_app::listenForTouches(this);
    touchListener->setEnabled(true);
    touches_.attach(this, touchListener);

    background = sp_app::place(this, kBackground);
    nextArrow = sp_app::place(this, kNext);
    previousArrow = sp_app::place(this, kPrevious);
    nextArrow->setScale(1);
    previousArrow->setScale(1);
    previousArrow->setFlippedX(true);

    // The cards are stacked on one spot at scale 0, and the one for Which_Level is scaled up after
    // the loop. Numbering starts at 1 to match the level numbers, so cards[0] stays null.
    for (int n = 1; n <= sp_app::kLevelCount; ++n) {
        sp::Sprite* card = sp::Sprite::create(cardImage(n));
        card->setPosition(sp_app::designPoint(kCardAt.x, kCardAt.y));
        card->setScale(0);
        addChild(card);
        // Opacity doubles as the lock state: onTouchesBegan starts a card only at kActive, so a
        // dimmed card takes no tap. The lock is a child of the card and shrinks and grows with it,
        // hence a position from the card's own size and not a design point.
        if (!unlocked(n)) {
            sp::Sprite* lock = sp::Sprite::create(kLockImage);
            const sp::Size size = card->getContentSize();
            lock->setPosition(size.width / 2, size.height / 2);
            card->addChild(lock);
            card->setOpacity(kDimmed);
        }
        cards[n] = card;
    }
    // Which_Level indexes cards just below, so it has to be in range first: 0 would pick the null
    // slot, and kLevelCount + 1 would read past the array.
    if (Which_Level < 1 || Which_Level > sp_app::kLevelCount) {
        sp::log("Level map: Which_Level %d is no level; showing level 1", Which_Level);
        Which_Level = 1;
    }
    cards[Which_Level]->setScale(1);
    // A dimmed arrow refuses taps, which is what keeps stepCard from leaving the range 1 to
    // kLevelCount. On level 1 the previous arrow starts at 150 and cannot lead to card 0.
    if (Which_Level == sp_app::kLevelCount) nextArrow->setOpacity(kDimmed);
    if (Which_Level == 1) previousArrow->setOpacity(kDimmed);

    auto* keys = sp::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](sp::KeyCode k, sp::Event* e) { onKeyReleased(k, e); };
    engine.events().addEventListenerWithSceneGraphPriority(keys, this);

    homeButton = sp_app::place(this, kHome);
    // The jump ends at the position it started from, so the button does not drift however often
    // the loop repeats.
    homeButton->runAction(sp::RepeatForever::create(sp::Sequence::create(
        {sp::DelayTime::create(kHopWait),
         sp::JumpTo::create(kHopSeconds, homeButton->getPosition(), kHopHeight, kHops),
         sp::DelayTime::create(kHopRest)})));

    // Touches wait while the background runs this bare delay.
    background->runAction(sp::DelayTime::create(kInputBlockSeconds));

    tapEffect = sp_app::addTapEffect(this, kTapEffectAt);

    // While this flag is set, onTouchesBegan drops taps and the Back key goes to the review
    // pop-up, so the map starts with it cleared.
    isReviewRunning = false;
    // Runs on the layer and not on the background, because any action on the background counts as
    // input block.
    runAction(sp::Sequence::create({sp::DelayTime::create(kInterstitialAfter),
                                    sp::CallFunc::create([] { CommanBridge::getInstance()->showFullAd(); })}));
    sp_app::addBannerPlaceholder(this);
    return true;
}

// --- touch and key handlers ---

void Level_Map::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event*) {
    if (isReviewRunning || background->getNumberOfRunningActions() > 0) return;
    const sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::Last);
    lastTouch = p;

    if (sp_app::hits(homeButton, p)) {
        // Home switches the listener off with no timer to bring it back, so further taps cannot
        // ask for another scene during the fade.
        touchListener->setEnabled(false);
        sp_app::playSound(sp_app::kTapSound);
        sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().home, "the home screen"),
                          sp_app::kFadeSeconds);
        sp_app::pressEffect(homeButton, sp_app::baseScale());
        return;
    }
    // A dimmed arrow is no case of its own: the tests go on.
    if (sp_app::hits(nextArrow, p) && nextArrow->getOpacity() == kActive) {
        stepCard(+1);
        return;
    }
    if (sp_app::hits(previousArrow, p) && previousArrow->getOpacity() == kActive) {
        stepCard(-1);
        return;
    }
    for (int n = 1; n <= sp_app::kLevelCount; ++n) {
        sp::Sprite* card = cards[n];
        // Hidden cards share the spot of the visible one and their scale is not checked here;
        // telling them apart is left to hits(). Locked cards drop out by their opacity.
        if (!sp_app::hits(card, p) || card->getOpacity() != kActive) continue;
        // goToLevel reads this value when its timer fires, so it has to be set before then.
        Which_Level = n;
        tapEffect->setPosition(card->getPosition());
        sp_app::restartEffect(tapEffect);
        sp_app::playSound(sp_app::kLevelSound);
        sp_app::pressEffect(card);
        setToucheOff(kLevelStartLock);
        scheduleOnce(&Level_Map::goToLevel, kLevelStartAfter);
    }
}

// Takes +1 or -1 and does not check the range itself. The caller must make sure that the arrow for
// that direction is active, or cards would be indexed outside the levels.
void Level_Map::stepCard(int direction) {
    sp::Sprite* arrow = direction > 0 ? nextArrow : previousArrow;
    sp::Sprite* other = direction > 0 ? previousArrow : nextArrow;
    sp_app::playSound(sp_app::kTapSound);
    sp_app::pressEffect(arrow);

    sp::Sprite* leaving = cards[Which_Level];
    // A scaling left over from an earlier swap would otherwise compete with the new one for the
    // card's scale.
    leaving->stopAllActions();
    leaving->runAction(sp::EaseBackInOut::create(sp::ScaleTo::create(kCardHalfSwap, 0)));
    Which_Level += direction;
    sp::Sprite* coming = cards[Which_Level];
    coming->stopAllActions();
    // The new card waits out the first half, so it starts to grow as the old one reaches 0.
    coming->runAction(sp::Sequence::create(
        {sp::DelayTime::create(kCardHalfSwap), sp::EaseBackInOut::create(sp::ScaleTo::create(kCardHalfSwap, 1))}));

    // The card just left lies in the other direction, so that arrow always has somewhere to go.
    // Stepping from 1 to 2 makes the previous arrow active again.
    other->setOpacity(kActive);
    const int edge = direction > 0 ? sp_app::kLevelCount : 1;
    if (Which_Level == edge) arrow->setOpacity(kDimmed);
    setToucheOff(kCardChangeLock);
}

void Level_Map::onTouchesMoved(const std::vector<sp::Touch*>&, sp::Event*) {}

void Level_Map::onTouchesEnded(const std::vector<sp::Touch*>&, sp::Event*) {}

void Level_Map::onKeyReleased(sp::KeyCode key, sp::Event*) {
    if (key != sp::KeyCode::Back) return;
    // With the review pop-up open, Back closes only that and stays on the map; the next branch is
    // for a map with nothing over it.
    if (isReviewRunning) {
        CommanBridge::getInstance()->Remove_ReviewPopUP();
        return;
    }
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().home, "the home screen"), sp_app::kFadeSeconds);
}

// --- callbacks ---

void Level_Map::setToucheOff(float seconds) { touches_.offFor(seconds); }

void Level_Map::setTouche(float) { touches_.on(); }

void Level_Map::goToLevel(float) { sp_app::goToScene(sp_app::makeLevelScene(Which_Level), sp_app::kFadeSeconds); }
