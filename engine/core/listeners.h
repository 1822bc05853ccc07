// Several listeners of one kind of event, called in the order they were added, so that the trace, the
// web page's storage sync and a test can all listen to the same service without replacing each other.
//
//   sp::Listeners<const SettingsWrite&> writes;
//   sp::ListenerId id = writes.add([](const SettingsWrite& w) { ... });
//   writes.notify(w);        // every listener, in order
//   writes.remove(id);       // only that one; removing an unknown or removed id does nothing
//
// A listener may add or remove listeners (itself included) while it is being called: one added then
// hears the next event, one removed hears nothing more. Main thread only, like the services that own
// them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace sp {

using ListenerId = uint64_t;

template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId add(Listener listener) {
        entries_.push_back(Entry{++lastId_, std::move(listener)});
        return lastId_;
    }

    void remove(ListenerId id) {
        for (Entry& e : entries_)
            if (e.id == id) e.listener = nullptr;
        if (depth_ == 0) compact();
    }

    void notify(Args... args) {
        ++depth_;
        // By index and up to the count at the start: entries added meanwhile wait for the next
        // event, and a deque keeps the running listener in place when one is added.
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i)
            if (entries_[i].listener) entries_[i].listener(args...);
        if (--depth_ == 0) compact();
    }

    bool empty() const {
        for (const Entry& e : entries_)
            if (e.listener) return false;
        return true;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    void compact() {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->listener ? it + 1 : entries_.erase(it);
    }

    std::deque<Entry> entries_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace sp
