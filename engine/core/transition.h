// The fade between two scenes: the old one darkens to a colour, then the new one appears from it.
//
//   director.replaceScene(next, 0.5f);   // the director makes and drives the transition
//
// The new scene runs (actions, one-shots) from the start of the fade; the old one is frozen.
#pragma once

#include "engine/core/sprite.h"

namespace sp {

class TransitionFade {
public:
    TransitionFade(Scene* out, Scene* in, float duration, Color3B color);
    ~TransitionFade();
    // Returns true once the fade is over.
    bool advance(double dt);
    void render(Renderer& renderer);
    Scene* incoming() const { return in_; }
    Scene* outgoing() const { return out_; }

private:
    Scene* out_;
    Scene* in_;
    float duration_;
    double elapsed_ = 0;
    Color3B color_;
};

}  // namespace sp
