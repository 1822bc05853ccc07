// One-shot and repeating callbacks owned by a node, and per-frame updates, on the frame clock.
//
//   scheduler.scheduleOnce(node, "openLink", 0.4f, fn);   // at t = 0
//   scheduler.scheduleOnce(node, "openLink", 1.0f, fn);   // at t = 0.2: restarts, runs once at 1.2
//   scheduler.unschedule(node, "openLink");
//   scheduler.unscheduleAll(node);                         // what cleanup() does
//
// Nodes call these through Node::scheduleOnce and friends. A callback fires on the first frame whose
// time reaches its due time. Callbacks may schedule, cancel, add or remove nodes or replace the scene;
// a callback cancelled by an earlier one in the same frame does not run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sp {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    void scheduleOnce(Node* owner, const std::string& key, float delay, Callback fn);
    void schedule(Node* owner, const std::string& key, float interval, Callback fn);
    void unschedule(Node* owner, const std::string& key);
    bool isScheduled(const Node* owner, const std::string& key) const;
    void unscheduleAll(Node* owner);

    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);

    // Paused owners keep their callbacks with the time that was left on them.
    void pauseTarget(Node* owner);
    void resumeTarget(Node* owner);

    // Advances the frame clock to `now` (seconds since start) and runs what is due.
    void tick(double now, float dt);
    double now() const { return now_; }
    size_t pendingCount() const { return index_.size(); }

private:
    struct Timer {
        Node* owner = nullptr;
        std::string key;
        Callback fn;
        double due = 0;
        double scheduledAt = 0;
        float interval = 0;
        bool repeat = false;
        bool alive = true;
        bool paused = false;
        double remaining = 0;  // while paused
        uint64_t seq = 0;
    };
    struct KeyHash {
        size_t operator()(const std::pair<const Node*, std::string>& k) const {
            return std::hash<const void*>()(k.first) ^ (std::hash<std::string>()(k.second) * 31u);
        }
    };
    void add(Node* owner, const std::string& key, float delay, float interval, bool repeat, Callback fn);
    void remove(Timer* t);
    void compact();

    double now_ = 0;
    uint64_t nextSeq_ = 0;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<std::pair<const Node*, std::string>, Timer*, KeyHash> index_;
    std::unordered_map<const Node*, bool> pausedOwners_;
    std::vector<Node*> updates_;  // nodes with per-frame update; null slots are compacted
    std::vector<Timer*> due_;
    bool ticking_ = false;
    bool needsCompact_ = false;
};

}  // namespace sp
