// The game's services on the current engine.
#include "app/game_services.h"

#include <cassert>
#include <memory>

namespace sp_app {

GameServices& services() {
    sp::Engine& engine = sp::Engine::current();
    if (!engine.gameContext()) engine.setGameContext(std::make_unique<GameServices>());
    auto* s = dynamic_cast<GameServices*>(engine.gameContext());
    assert(s && "The engine carries another game context than sp_app::GameServices.");
    return *s;
}

}  // namespace sp_app
