// One playthrough of the whole game through the touch path.
#include "main/play_game.h"

#include "app/globals.h"
#include "engine/ads/simulated_ads.h"
#include "engine/ads/test_ad_overlay.h"
#include "engine/core/log.h"
#include "main/play_decoration.h"
#include "main/play_makeup.h"
#include "main/play_spa.h"
#include "screens/last_view.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "screens/rate_popup.h"

namespace sp_main {

namespace {
// Drives a complete playthrough by tapping real buttons and waiting for the screen that should
// follow. The map is the hub: enterLevel leaves it, a level's own player finishes the activity,
// and backOnTheMap clears whatever covers the map before the next card is tapped. Each step
// returns false on failure and the run stops there. The waits matter as much as the taps, because
// a screen that is still settling may not take a touch yet.
constexpr double kSplashShotAt = 1.6;
constexpr double kHomeSettles = 3.8;   // the home screen's intro, and its taps accepted
constexpr double kMapSettles = 1.6;    // the map takes touches 1.5 s after it opens
constexpr double kCardStep = 0.7;
constexpr double kFadeSettles = 0.6;
constexpr double kFinalViewSettles = 1.6;  // the buttons have dropped in
constexpr double kPopupCloses = 0.8;


// Returns false so that a caller can log and give up in one expression, also on the right of an
// ||.
bool fail(const char* what) {
    sp::log("Playthrough: %s", what);
    return false;
}

// From the level map into level n: the arrows to its card, then a tap on the card.
bool enterLevel(Player& p, int n) {
    Level_Map* map = p.game().screen<Level_Map>();
    if (!map) return fail("not on the level map");
    // Which_Level is shared with the map, and this loop relies on the arrows to change it. From 1
    // to 3 it takes two taps on the next arrow, then the test ends the loop.
    for (int steps = 0; Which_Level != n; ++steps) {
        // Caps the search at kLevelCount + 1 taps, so an arrow that has no effect ends in a logged
        // failure instead of an endless loop.
        if (steps > sp_app::kLevelCount) return fail("the map's arrows do not reach the card");
        p.tapOn(Which_Level < n ? map->nextArrow : map->previousArrow);
        p.wait(kCardStep);
    }
    p.tapOn(map->cards[n]);
    // waitFor logs its own failure, so no second message is added here.
    if (!p.waitFor(levelScreen(n))) return false;
    p.wait(kFadeSettles);
    return true;
}

// The rate popup that the map offers now and then is closed, as a child who does not rate would.
void closeRatePopup(Player& p) {
    // Returning early is the normal case: the popup appears only now and then, and its absence is
    // not a failure.
    if (!isReviewRunning) return;
    sp::Scene* scene = p.game().runningScene();
    auto* popup = scene ? dynamic_cast<RatePopup*>(scene->getChildByName("RatePopup")) : nullptr;
    if (!popup) return;
    p.shot("rate_popup");
    p.tapOn(popup->closeButton);
    p.wait(kPopupCloses);
}

// The settling wait comes first, so an ad or popup that opens with the map has time to appear
// before it is looked for. The ad is closed before the popup because it lies over the screen and
// would take the tap.
bool backOnTheMap(Player& p) {
    p.wait(kMapSettles);
    closeTestAd(p);
    closeRatePopup(p);
    return p.game().screen<Level_Map>() != nullptr || fail("the level map did not come back");
}

bool playSpa(Player& p) {
    SpaPlay spa(p);
    if (!spa.finishAllTools()) return fail("the spa did not finish");
    p.shot("spa_done");
    return spa.leave();
}

bool playMakeup(Player& p) {
    MakeupPlay makeup(p);
    if (!makeup.useEveryCategory()) return fail("a makeup item stayed out of reach");
    p.shot("makeup_done");
    return makeup.leave();
}

// The name labels the pictures, "room_during" and "room_done" for instance, and next is the screen
// that Done must lead to.
bool playDecoration(Player& p, const char* name, const char* next) {
    DecorationPlay decor(p);
    if (!decor.useEveryCategory(name)) return fail("a decoration item stayed out of reach");
    p.wait(kFadeSettles);  // the completion burst
    p.shot(std::string(name) + "_done");
    return decor.leave(next);
}

}  // namespace

std::string levelScreen(int level) {
    static const char* const screens[] = {"spa_View", "Makup_up", "Dressup_1", "Room_Decoration", "Tree_Decoration"};
    // Levels count from 1 and the array from 0, so level 2 gives screens[1], "Makup_up". The range
    // test comes before the array is read.
    return level >= 1 && level <= sp_app::kLevelCount ? screens[level - 1] : "";
}

void closeTestAd(Player& p) {
    const sp::AdSimulation& ads = p.game().ads().simulation();
    if (!ads.fullScreen()) return;
    while (!ads.canClose()) p.game().frame();
    p.shot("test_ad");
    // The box is read from the overlay after the ad has become closable, and its centre is tapped
    // as a plain point, not through tapOn.
    const sp::Rect close = p.game().ads().overlay()->closeButtonBox();
    p.tap({close.midX(), close.midY()});
}

bool playWholeGame(Player& p) {
    GameSession& game = p.game();
    game.advanceTo(kSplashShotAt);
    p.shot("splash");
    if (!p.waitFor("Main_Scrren")) return false;
    p.wait(kHomeSettles);
    p.shot("home");
    p.tapOn(game.screen<Main_Scrren>()->playButton);
    if (!p.waitFor("Level_Map") || !backOnTheMap(p)) return false;
    p.shot("level_map");

    // The empty first entry lets the level number serve directly as the index.
    const char* names[] = {"", "spa", "makeup", "dressup", "room", "tree"};
    for (int n = 1; n <= sp_app::kLevelCount; ++n) {
        if (!enterLevel(p, n)) return false;
        p.shot(std::string(names[n]) + "_before");
        bool ok = false;
        switch (n) {
            case 1: ok = playSpa(p); break;
            case 2: ok = playMakeup(p); break;
            // Level 5 differs from the other decoration levels only in where Done leads: the final
            // view instead of the map.
            case 5: ok = playDecoration(p, names[n], "Last_View"); break;
            default: ok = playDecoration(p, names[n], "Level_Map"); break;
        }
        if (!ok) return false;
        // The last level does not return to the map, so checking for it there would fail a good
        // run.
        if (n < sp_app::kLevelCount && !backOnTheMap(p)) return false;
    }

    p.wait(kFinalViewSettles);
    p.shot("final_view");
    Last_View* view = game.screen<Last_View>();
    if (!view) return fail("the final view did not come");
    p.tapOn(view->homeButton);
    if (!p.waitFor("Main_Scrren")) return false;
    p.wait(kHomeSettles);
    p.tapOn(game.screen<Main_Scrren>()->playButton);
    if (!p.waitFor("Level_Map") || !backOnTheMap(p)) return false;
    p.shot("level_map_again");
    return true;
}

}  // namespace sp_main
