// Reference counting for nodes and actions, with a per-frame release pool.
//
//   auto* s = sp::Sprite::create("a.png");  // count 1, owned by the release pool
//   layer->addChild(s);                      // the parent holds it; the pool lets go at frame end
//   s->removeFromParent();                   // released; freed at the end of the frame at the latest
//
// Objects are never deleted while something on the stack may still use them in the same frame: the
// engine retains a node while it runs its callbacks, and removal only drops a reference.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sp {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    void release() {
        assert(refs_ > 0 && "release() on an object with no references left: a double release?");
        if (--refs_ == 0) destroy();
    }
    // Hands one reference to the release pool, which drops it at the end of the frame.
    Ref* autorelease();
    uint32_t referenceCount() const { return refs_; }

protected:
    Ref() = default;

private:
    void destroy();
    uint32_t refs_ = 1;
};

// Drops the references handed to it. The frame loop drains it once per frame.
class ReleasePool {
public:
    static ReleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Holds a reference for as long as it lives (for objects kept across frames outside the graph).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    ~RefPtr() { if (p_) p_->release(); }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace sp
