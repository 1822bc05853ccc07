// The simulated networks' state: loads under way, banners on screen, the full-screen test ad.
#include "engine/ads/ad_simulation.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sp {

// Keeps a state per network and placement pair and moves it from Idle through Loading to Loaded or
// Failed. cache() only stamps a due time; update() compares it with the clock and settles the
// load, so without update() no load ever finishes. show() needs a Loaded placement, and at most
// one full-screen ad is up across all networks, held until closeFullScreen() clears it. Observers
// get trace events through notify(), while each network's listener is called separately, after the
// state has changed. The clock is held by reference and must outlive this object.
AdSimulation::AdSimulation(const Clock& clock, AdSimConfig config) : clock_(clock), config_(std::move(config)) {}

// Adding a known pair again changes only its kind; a load under way or a banner on screen stays as
// it was.
void AdSimulation::addPlacement(const std::string& network, const std::string& placement, AdKind kind) {
    placements_[{network, placement}].kind = kind;
}

void AdSimulation::requestChildDirected(const std::string& network, const std::string& maxAdContentRating) {
    treatments_[network] = {true, maxAdContentRating};
}

AdSimulation::Treatment AdSimulation::treatmentOf(const std::string& network) const {
    auto it = treatments_.find(network);
    return it == treatments_.end() ? Treatment{} : it->second;
}

// The pointer is not owned: it must stay valid until replaced. Null is allowed and silences the
// network, since callers test what listenerOf() returns.
void AdSimulation::setListener(const std::string& network, AdSimListener* listener) {
    listeners_[network] = listener;
}

AdSimulation::Placement* AdSimulation::find(const std::string& network, const std::string& placement) {
    auto it = placements_.find({network, placement});
    return it == placements_.end() ? nullptr : &it->second;
}

const AdSimulation::Placement* AdSimulation::find(const std::string& network, const std::string& placement) const {
    auto it = placements_.find({network, placement});
    return it == placements_.end() ? nullptr : &it->second;
}

AdSimListener* AdSimulation::listenerOf(const std::string& network) const {
    auto it = listeners_.find(network);
    return it == listeners_.end() ? nullptr : it->second;
}

void AdSimulation::notify(AdOp op, const std::string& network, const std::string& placement) {
    AdEvent e;
    e.op = op;
    e.network = network;
    e.placement = placement;
    if (op == AdOp::Cache) {
        const Treatment t = treatmentOf(network);
        e.childDirected = t.childDirected;
        e.maxAdContentRating = t.maxAdContentRating;
    }
    // Matches only if show() filled fullScreen_ before notifying; a banner's show keeps 0 here.
    if (op == AdOp::Show && fullScreen_ && fullScreen_->network == network && fullScreen_->placement == placement)
        e.closableAfterSeconds = kCloseAfterSeconds;
    observers_.notify(e);
}

void AdSimulation::cache(const std::string& network, const std::string& placement) {
    Placement* p = find(network, placement);
    if (!p) {
        logOnce("ad-sim-unknown-" + network + "-" + placement, "Ad simulation: %s has no placement \"%s\"",
                network.c_str(), placement.c_str());
        return;
    }
    // Idle and Failed placements pass, so a failed load can be retried. Returning early also keeps
    // the due time of a load under way from being pushed back.
    if (p->state == State::Loading || p->state == State::Loaded) return;
    p->state = State::Loading;
    p->dueAt = clock_.seconds() + config_.rule(network, placement).delaySeconds;
    p->cachedOrder = nextCacheOrder_++;
    notify(AdOp::Cache, network, placement);
}

bool AdSimulation::isLoaded(const std::string& network, const std::string& placement) const {
    const Placement* p = find(network, placement);
    return p && p->state == State::Loaded;
}

bool AdSimulation::show(const std::string& network, const std::string& placement) {
    Placement* p = find(network, placement);
    if (!p || p->state != State::Loaded) return false;
    // A banner stays Loaded when shown or hidden, so it can be shown again without another
    // cache().
    if (p->kind == AdKind::Banner) {
        p->bannerShown = true;
        p->bannerHeight = config_.rule(network, placement).bannerHeightPixels;
        notify(AdOp::Show, network, placement);
        return true;
    }
    // Tested before the state changes, so a refused ad remains Loaded for a later show().
    if (fullScreen_) return false;
    p->state = State::Idle;
    fullScreen_ = FullScreenAd{network, placement, p->kind, clock_.seconds()};
    notify(AdOp::Show, network, placement);
    if (AdSimListener* l = listenerOf(network)) l->opened(placement);
    return true;
}

void AdSimulation::hide(const std::string& network, const std::string& placement) {
    Placement* p = find(network, placement);
    if (!p || !p->bannerShown) return;
    p->bannerShown = false;
    p->bannerHeight = 0;
    notify(AdOp::Hide, network, placement);
}

std::vector<std::string> AdSimulation::placementsOf(const std::string& network) const {
    std::vector<std::string> names;
    for (const auto& entry : placements_) {
        if (entry.first.first == network) names.push_back(entry.first.second);
    }
    return names;
}

float AdSimulation::bannerHeight(const std::string& network, const std::string& placement) const {
    if (placement.empty()) {
        float tallest = 0;
        for (const auto& [key, p] : placements_) {
            if (key.first == network && p.bannerShown && p.bannerHeight > tallest) tallest = p.bannerHeight;
        }
        return tallest;
    }
    const Placement* p = find(network, placement);
    return p && p->bannerShown ? p->bannerHeight : 0.0f;
}

float AdSimulation::bannerStripHeight() const {
    float tallest = 0;
    for (const auto& [key, p] : placements_) {
        if (p.bannerShown && p.bannerHeight > tallest) tallest = p.bannerHeight;
    }
    return tallest;
}

std::string AdSimulation::bannerStripNetwork() const {
    // Starts below zero so that a shown banner of height 0 still names its network. On equal
    // heights the first in map order wins.
    float tallest = -1;
    std::string network;
    for (const auto& [key, p] : placements_) {
        if (p.bannerShown && p.bannerHeight > tallest) {
            tallest = p.bannerHeight;
            network = key.first;
        }
    }
    return network;
}

bool AdSimulation::canClose() const {
    // An ad shown at 100 s can be closed from 104.999 s on.
    return fullScreen_ && clock_.seconds() - fullScreen_->shownAt >= kCloseAfterSeconds - kTimeToleranceSeconds;
}

bool AdSimulation::closeFullScreen() {
    if (!canClose()) return false;
    // Copied because reset() destroys the original. Clearing before the calls below lets a
    // listener show the next full-screen ad from within closed().
    const FullScreenAd ad = *fullScreen_;
    fullScreen_.reset();
    const bool earned = ad.kind == AdKind::Rewarded;
    if (earned) notify(AdOp::Reward, ad.network, ad.placement);
    notify(AdOp::Closed, ad.network, ad.placement);
    if (AdSimListener* l = listenerOf(ad.network)) l->closed(ad.placement, earned);
    return true;
}

void AdSimulation::update() {
    const double now = clock_.seconds();
    // Listeners may cache again while they hear a result, so collect first and call after.
    struct Due {
        Key key;
        bool fills;
        double at;
        uint64_t order;
    };
    std::vector<Due> due;
    for (auto& [key, p] : placements_) {
        if (p.state != State::Loading || now < p.dueAt - kTimeToleranceSeconds) continue;
        const bool fills = config_.rule(key.first, key.second).fills;
        // All due placements are settled before the first listener call, so a listener already
        // sees the others due this frame as loaded. One cached again from a callback waits for the
        // next update(), even with a delay of 0.
        p.state = fills ? State::Loaded : State::Failed;
        due.push_back({key, fills, p.dueAt, p.cachedOrder});
    }
    // The map yields name order. Loads due at 11.0 and 10.5 that are found in the same frame go
    // out 10.5 first.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (const auto& [key, fills, at, order] : due) {
        if (!fills) notify(AdOp::Fail, key.first, key.second);
        // Looked up for each result, so a listener replaced during delivery is not called for the
        // remaining ones.
        AdSimListener* l = listenerOf(key.first);
        if (!l) continue;
        if (fills) {
            l->loaded(key.second);
        } else {
            l->failed(key.second);
        }
    }
}

}  // namespace sp
