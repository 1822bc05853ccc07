/*
 * Deletes objects whose count reaches zero, and holds the references handed over by autorelease()
 * until drain() releases them.
 */
#include "engine/core/ref.h"

#include <algorithm>
#include <cassert>

namespace sp {

Ref::~Ref() = default;

void Ref::destroy() {
    assert(refs_ == 0 && "destroy() with references left");
    delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    // Releasing may free objects whose destructors autorelease more; loop until settled.
    while (!objects_.empty()) {
        // Swapping leaves objects_ empty, so an autorelease during the loop appends there and
        // cannot invalidate the iteration over draining_.
        draining_.swap(objects_);
        for (Ref* r : draining_) r->release();
        draining_.clear();
    }
}

bool ReleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace sp
