/*
 * Runs timed callbacks and per-frame updates for nodes against a clock that tick() sets. timers_
 * owns the timers and index_ finds the live one for an owner and key, so scheduling the same pair
 * again replaces it. A tick updates nodes first, then runs the due timers in order of due time.
 * Cancelling during a tick only marks entries, and compact() drops them at its end.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/node.h"

namespace sp {
namespace {
// Frame times are sums of 1/60 in floating point; a due time this close counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Scheduler::scheduleOnce(Node* owner, const std::string& key, float delay, Callback fn) {
    add(owner, key, delay, 0, false, std::move(fn));
}

void Scheduler::schedule(Node* owner, const std::string& key, float interval, Callback fn) {
    add(owner, key, interval, interval, true, std::move(fn));
}

void Scheduler::add(Node* owner, const std::string& key, float delay, float interval, bool repeat,
                    Callback fn) {
    auto found = index_.find({owner, key});
    if (found != index_.end()) remove(found->second);
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->key = key;
    t->fn = std::move(fn);
    t->scheduledAt = now_;
    // Counts from the time of the last tick, and a negative delay acts as zero: at now_ = 2.0 a
    // delay of 0.5 is due at 2.5.
    t->due = now_ + std::max(0.0f, delay);
    t->interval = std::max(0.0f, interval);
    t->repeat = repeat;
    t->seq = nextSeq_++;
    auto paused = pausedOwners_.find(owner);
    // A timer added while its owner is paused starts frozen with its whole delay left, and
    // resumeTarget() sets it going.
    if (paused != pausedOwners_.end() && paused->second) {
        t->paused = true;
        t->remaining = t->due - now_;
    }
    index_[{owner, key}] = t.get();
    timers_.push_back(std::move(t));
}

void Scheduler::remove(Timer* t) {
    if (!t->alive) return;
    t->alive = false;
    index_.erase({t->owner, t->key});
    needsCompact_ = true;
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    auto found = index_.find({owner, key});
    if (found != index_.end()) remove(found->second);
    if (!ticking_) compact();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return index_.count({owner, key}) > 0;
}

void Scheduler::unscheduleAll(Node* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) remove(t.get());
    unscheduleUpdate(owner);
    pausedOwners_.erase(owner);
    if (!ticking_) compact();
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (std::find(updates_.begin(), updates_.end(), owner) == updates_.end()) updates_.push_back(owner);
}

void Scheduler::unscheduleUpdate(Node* owner) {
    // The slot is nulled and not erased, because tick() walks updates_ by index and an update may
    // end up here.
    for (auto& n : updates_)
        if (n == owner) n = nullptr;
    if (!ticking_) compact();
}

void Scheduler::pauseTarget(Node* owner) {
    pausedOwners_[owner] = true;
    for (auto& t : timers_) {
        // A timer that is already paused has a stale due time, so computing remaining again would
        // lose the time it had left.
        if (t->owner != owner || !t->alive || t->paused) continue;
        t->paused = true;
        t->remaining = t->due - now_;
    }
}

void Scheduler::resumeTarget(Node* owner) {
    pausedOwners_.erase(owner);
    for (auto& t : timers_) {
        if (t->owner != owner || !t->paused) continue;
        t->paused = false;
        // A timer due at 1.2 and paused at 0.5 has 0.7 left; resumed at 3.0, it is due at 3.7.
        t->due = now_ + t->remaining;
    }
}

void Scheduler::tick(double now, float dt) {
    now_ = now;
    ticking_ = true;

    // Per-frame updates of the nodes registered before this tick.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        Node* n = updates_[i];
        if (!n || n->isPaused()) continue;
        // The extra reference keeps the node alive until update() returns, even if the update
        // drops the last other one.
        n->retain();
        n->update(dt);
        n->release();
    }

    due_.clear();
    for (auto& t : timers_)
        if (t->alive && !t->paused && t->due <= now_ + kTimeEpsilon) due_.push_back(t.get());
    std::sort(due_.begin(), due_.end(), [](const Timer* a, const Timer* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    // Timers are owned by timers_, which only shrinks in compact(), so these pointers stay valid.
    for (Timer* t : due_) {
        if (!t->alive || t->paused) continue;  // cancelled or paused by an earlier callback
        const float elapsed = static_cast<float>(now_ - t->scheduledAt);
        Callback fn = t->fn;  // the callback may reschedule its own key, replacing this timer
        // The timer is settled before its callback runs, so a one-shot no longer counts as
        // scheduled inside it and may schedule its key afresh.
        if (t->repeat) {
            t->scheduledAt = now_;
            // Steps from the previous due time, so a slightly late frame does not shift the
            // rhythm: with interval 0.5 and due 1.0, a run at 1.02 leads to 1.5. After a long
            // frame missed turns are not made up: a run at 1.8 leads to 1.8, which the next tick
            // reaches.
            t->due = std::max(t->due + t->interval, now_ + (t->interval > 0 ? 0.0 : 1e-9));
        } else {
            remove(t);
        }
        Node* owner = t->owner;
        owner->retain();
        fn(elapsed);
        owner->release();
    }
    due_.clear();
    ticking_ = false;
    compact();
}

void Scheduler::compact() {
    if (needsCompact_) {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                      timers_.end());
        needsCompact_ = false;
    }
    updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
}

}  // namespace sp
