// Eased variants of timed actions: the inner action sees its progress through an easing curve.
//
//   node->runAction(sp::EaseBackIn::create(sp::ScaleTo::create(0.3f, 0)));
//   node->runAction(sp::EaseElasticIn::create(sp::MoveBy::create(1, {0, 50}), 0.3f));
//
// The curve functions are exposed (sp::ease::bounceOut(t)...) for code that eases by hand.
#pragma once

#include "engine/core/action.h"

namespace sp {

namespace ease {
// These map progress 0..1 to eased progress, starting at 0 and ending at 1 up to rounding. Only
// elasticIn clamps t outside that range.
float backIn(float t);
float backInOut(float t);
float bounceOut(float t);
// The period is the length of one oscillation in units of t; zero or less falls back to 0.3.
float elasticIn(float t, float period);
float sineInOut(float t);
float quadInOut(float t);
}  // namespace ease

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    ActionEase(ActionInterval* inner, EaseCurve curve, float param = 0);
    bool appendTo(ChainBuilder& chain) const override;
    ActionInterval* inner_;
    EaseCurve curve_;
    float param_;
};

#define SP_DECLARE_EASE(Name)                                  \
    class Name : public ActionEase {                           \
    public:                                                    \
        static Name* create(ActionInterval* inner);            \
                                                               \
    private:                                                   \
        using ActionEase::ActionEase;                          \
    };

SP_DECLARE_EASE(EaseBackIn)
SP_DECLARE_EASE(EaseBackInOut)
SP_DECLARE_EASE(EaseBounceOut)
SP_DECLARE_EASE(EaseSineInOut)
SP_DECLARE_EASE(EaseQuadInOut)
#undef SP_DECLARE_EASE

class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* inner, float period = 0.3f);

private:
    using ActionEase::ActionEase;
};

}  // namespace sp
