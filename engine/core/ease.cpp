// Easing curves (Penner's equations) and the eased action wrappers.
#include "engine/core/ease.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace sp {
namespace ease {

namespace {
// Reshapes the progress of a timed action before the action sees it. The curve functions map
// progress to an eased value, and ActionEase holds a retained inner action whose update gets the
// curve's result instead of the raw value. Start and stop are forwarded to the inner action, and
// the create functions pair each wrapper class with its curve.
constexpr float kBackOvershoot = 1.70158f;
}

// Dips below 0 before rising: t = 0.5 gives about -0.088, so an inner action must cope with values
// outside 0 to 1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

// Four parabolas that share one steepness. Each offset is the middle of its segment and each added
// constant the height there, so neighbouring pieces meet at 1 and the last ends at 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // The ends are returned exactly, since the formula leaves a small residue at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    if (period <= 0) period = 0.3f;
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

float quadInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

}  // namespace ease

// The inner action must not be null: its duration is read here and becomes the wrapper's own.
ActionEase::ActionEase(ActionInterval* inner, EaseCurve curve, float param)
    : ActionInterval(inner->duration()), inner_(inner), curve_(curve), param_(param) {
    inner_->retain();
}

ActionEase::~ActionEase() { inner_->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) { inner_->update(curve_(t, param_)); }

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The curve goes into the chain before the inner action, which is not added if the chain refuses
// the curve.
bool ActionEase::appendTo(ChainBuilder& chain) const { return chain.ease(curve_, param_) && chain.add(*inner_); }

// The lambda drops the unused parameter so a one-argument curve fits EaseCurve.
#define SP_DEFINE_EASE(Name, expr)                                                 \
    Name* Name::create(ActionInterval* inner) {                                    \
        auto* a = new Name(inner, [](float t, float) { return expr; });            \
        a->autorelease();                                                          \
        return a;                                                                  \
    }

SP_DEFINE_EASE(EaseBackIn, ease::backIn(t))
SP_DEFINE_EASE(EaseBackInOut, ease::backInOut(t))
SP_DEFINE_EASE(EaseBounceOut, ease::bounceOut(t))
SP_DEFINE_EASE(EaseSineInOut, ease::sineInOut(t))
SP_DEFINE_EASE(EaseQuadInOut, ease::quadInOut(t))
#undef SP_DEFINE_EASE

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    auto* a = new EaseElasticIn(inner, ease::elasticIn, period);
    a->autorelease();
    return a;
}

}  // namespace sp
