// Building the flat form of action chains (stepping it is in line, in the header).
#include "engine/core/action_chain.h"

#include <limits>

#include "engine/core/action.h"

namespace sp {

// --- building ---

ChainBuilder::~ChainBuilder() {
    if (!finished_) parts_.resize(first_);
}

bool ChainBuilder::add(const Action& action) {
    if (!failed_ && !action.appendTo(*this)) failed_ = true;
    return !failed_;
}

ChainState ChainBuilder::finish() {
    ChainState chain;
    const size_t count = parts_.size() - first_;
    if (failed_ || ease_ || count == 0 || count > std::numeric_limits<uint16_t>::max() ||
        first_ > std::numeric_limits<uint32_t>::max())
        return chain;
    finished_ = true;
    chain.first = static_cast<uint32_t>(first_);
    chain.count = static_cast<uint16_t>(count);
    chain.forever = forever_;
    chain.lazy = lazy_;
    chain.emptyCycle = emptyCycle_;
    return chain;
}

bool ChainBuilder::repeatForever(double cycleDuration) {
    if (forever_ || lazy_ || ease_ || parts_.size() > first_) return false;
    forever_ = true;
    emptyCycle_ = cycleDuration <= 0;
    return true;
}

bool ChainBuilder::sequence() {
    if (ease_) return false;  // an eased sequence is driven by its progress, not by the frame time
    // A sequence that comes before any part starts each part lazily, on its first step.
    if (parts_.size() == first_) lazy_ = true;
    return true;
}

bool ChainBuilder::ease(EaseCurve curve, float param) {
    if (ease_ || !curve) return false;
    ease_ = curve;
    easeParam_ = param;
    return true;
}

bool ChainBuilder::part(double duration, const Tween& tween) {
    ChainPart p;
    p.tween = tween;
    p.curve = ease_;
    p.curveParam = easeParam_;
    p.duration = duration;
    parts_.push_back(p);
    ease_ = nullptr;
    return true;
}

}  // namespace sp
