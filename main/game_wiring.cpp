// The screen table. Levels whose activity is not built yet open the placeholder.
#include "main/game_wiring.h"

#include "activities/spa_view.h"
#include "app/screen_factories.h"
#include "bridge/ad_network.h"
#include "bridge/banner_scale.h"
#include "bridge/comman_bridge.h"
#include "bridge/host_natives.h"
#include "engine/core/engine.h"
#include "screens/level_map.h"
#include "screens/level_placeholder.h"
#include "screens/main_scrren.h"
#include "screens/rate_popup.h"
#include "screens/splash_screen.h"

namespace sp_main {

void wireGame() {
    sp_app::ScreenFactories& f = sp_app::screenFactories();
    f.splash = &SplashScreen::createScene;
    f.home = &Main_Scrren::createScene;
    f.levelMap = &Level_Map::createScene;
    f.levels = {};
    f.levels[0] = &spa_View::createScene;
    f.levelPlaceholder = &LevelPlaceholder::createScene;

    // A new game starts a new ad layer; the bridge shows the screens' rate popup; the host's natives
    // reach the bridge; scenes shrink for a banner about their top edge.
    AdNetwork::destroyInstance();
    CommanBridge::setReviewPopupFactory([]() -> sp::Node* { return RatePopup::create(); });
    sp_bridge::installHostNatives();
    sp_bridge::pivotScenesAtTop(sp::Engine::current().director());
}

}  // namespace sp_main
