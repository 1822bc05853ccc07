#include "engine/core/engine.h"

namespace sp {

Engine* Engine::current_ = nullptr;

Engine::Engine() : virtualClock_(std::make_unique<VirtualClock>()), clock_(virtualClock_.get()) {
    previous_ = current_;
    current_ = this;
    director_ = std::make_unique<Director>(*this);
}

Engine::~Engine() {
    director_->end();
    director_.reset();
    ReleasePool::instance().drain();
    current_ = previous_;
}

}  // namespace sp
