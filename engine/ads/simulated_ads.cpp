// The simulated networks wired to the game's placements and to the host's ad methods.
#include "engine/ads/simulated_ads.h"

#include "engine/core/engine.h"

namespace sp {

SimulatedAds::SimulatedAds(Engine& engine, const std::string& adsOption, const SimulatedAdsSetup& setup)
    : sim_(engine.clock(), AdSimConfig::fromOption(adsOption)),
      plugins_(sim_),
      host_(sim_, setup.hostMethods, setup.natives),
      overlay_(TestAdOverlay::create(sim_)) {
    for (const SimulatedPlacement& p : setup.pluginPlacements) sim_.addPlacement(p.network, p.placement, p.kind);
}

SimulatedAds::~SimulatedAds() = default;

}  // namespace sp
