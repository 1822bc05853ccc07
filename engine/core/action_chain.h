// The flat form of the common action trees: timed primitives, each with at most one ease, one after
// the other, once or for ever, e.g. RepeatForever(Sequence(EaseSineInOut(MoveBy), ScaleTo)).
//
//   std::vector<ChainPart> parts;
//   ChainBuilder builder(parts);
//   if (builder.add(*action)) {
//       ChainState chain = builder.finish();
//       chain.start(&parts[chain.first], *node);
//       bool finished = chain.step(&parts[chain.first], *node, dt);   // each frame
//   }
//
// The action manager keeps the parts of every running chain side by side in one array and steps
// them in its frame loop, with no virtual call and without reading the action objects. A tree of any
// other shape (callbacks, instants, spawns, counted repeats, an eased sequence, an ease of an ease)
// runs as objects. Both forms step the same tweens with the same clock, so they give the same numbers
// on the same frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/tweens.h"

namespace sp {

class Action;

// --- the clock of timed actions, objects and chains alike ---

// Frame times are sums of 1/60: an action this close to its end is finished.
constexpr double kActionTimeEpsilon = 1e-6;

// The clock of a timed action: adds dt to `elapsed` and returns the progress to show, 1 once the end
// is reached (then `finished` is set).
inline float advanceClock(double duration, double& elapsed, double dt, bool& finished) {
    elapsed += dt;
    finished = elapsed + kActionTimeEpsilon >= duration;
    return finished ? 1.0f : static_cast<float>(elapsed / duration);
}
// What a finished action leaves over for the next one.
inline double timePastEnd(double duration, double elapsed) { return elapsed > duration ? elapsed - duration : 0.0; }

// --- chains ---

// An easing curve; `param` is the elastic period, unused by the others.
using EaseCurve = float (*)(float t, float param);

// One primitive of a chain: its tween, its ease and its clock.
struct ChainPart {
    Tween tween;
    EaseCurve curve = nullptr;
    float curveParam = 0;
    double duration = 0;
    double elapsed = 0;

    void begin(Node& target);
    // Adds `left` seconds. Returns true once the part has reached its end, with `left` then the time
    // past it, as ActionInterval does.
    bool advance(Node& target, double& left);
};

// Where a chain stands. Its parts are kept by the caller: parts[0, count), passed to each call.
struct ChainState {
    uint32_t first = 0;  // where the caller keeps the first part
    uint16_t count = 0;  // 0: not a chain
    uint16_t current = 0;
    bool started = false;     // the current part has begun
    bool forever = false;     // a repeat for ever
    bool lazy = false;        // a sequence: each part begins when first stepped, not when the chain starts
    bool emptyCycle = false;  // a repeat of a cycle without duration: one cycle a frame

    // As startWithTarget: back to the first part.
    void start(ChainPart* parts, Node& target);
    // As the objects' step: advances by dt and returns true once the chain has finished (a repeat for
    // ever never does).
    bool step(ChainPart* parts, Node& target, double dt);

private:
    bool advance(ChainPart* parts, Node& target, double& left);
};

// Collects the flat form of an action tree into an array of parts; each action describes itself
// (Action::appendTo). Parts of a tree that has no flat form are taken out again.
class ChainBuilder {
public:
    explicit ChainBuilder(std::vector<ChainPart>& parts) : parts_(parts), first_(parts.size()) {}
    ~ChainBuilder();
    ChainBuilder(const ChainBuilder&) = delete;
    ChainBuilder& operator=(const ChainBuilder&) = delete;

    // Adds an action and what it holds; false when it has no flat form.
    bool add(const Action& action);
    // The chain of what was added, once its whole tree was; the parts then stay in the array.
    ChainState finish();

    // What actions call from appendTo, from the outside in.
    bool repeatForever(double cycleDuration);
    bool sequence();
    bool ease(EaseCurve curve, float param);
    bool part(double duration, const Tween& tween);

private:
    std::vector<ChainPart>& parts_;
    size_t first_;
    EaseCurve ease_ = nullptr;
    float easeParam_ = 0;
    bool forever_ = false, lazy_ = false, emptyCycle_ = false, failed_ = false, finished_ = false;
};

// --- stepping, in line: the frame loop runs it for every animated node ---

inline void ChainPart::begin(Node& target) {
    elapsed = 0;
    std::visit([&target](auto& tween) { tween.begin(target); }, this->tween);
}

inline bool ChainPart::advance(Node& target, double& left) {
    bool finished = false;
    float t = advanceClock(duration, elapsed, left, finished);
    if (curve) t = curve(t, curveParam);
    std::visit([&target, t](const auto& tween) { tween.apply(target, t); }, tween);
    left = finished ? timePastEnd(duration, elapsed) : 0.0;
    return finished;
}

inline void ChainState::start(ChainPart* parts, Node& target) {
    current = 0;
    started = !lazy;
    if (started) parts[0].begin(target);
}

inline bool ChainState::advance(ChainPart* parts, Node& target, double& left) {
    while (current < count) {
        ChainPart& part = parts[current];
        if (!started) {
            part.begin(target);
            started = true;
        }
        if (!part.advance(target, left)) return false;
        ++current;
        started = false;
    }
    return true;
}

inline bool ChainState::step(ChainPart* parts, Node& target, double dt) {
    double left = dt;
    bool finished = advance(parts, target, left);
    if (!forever) return finished;
    // Carry the time past the end of a cycle into the next one, so the loop does not drift.
    while (finished) {
        start(parts, target);
        if (emptyCycle || left <= 0) break;
        finished = advance(parts, target, left);
    }
    return false;
}

}  // namespace sp
