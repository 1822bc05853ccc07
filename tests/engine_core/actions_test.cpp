// Action timing on the frame clock, eases, and the by/to variants.
#include <functional>

#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "fixture.h"

using namespace sp;

// Runs actions on nodes for a counted number of frames at 60 per second and checks the state at
// exact frames. Durations are therefore mostly whole numbers of frames, and the frame before an
// end matters as much as the end itself. Other tests change the graph or stop actions from inside
// a callback, where the runner has to cope with its own list changing. The ease curves are also
// checked directly as functions, without a node.
class Actions : public EngineTest {};

TEST_F(Actions, SequenceEndsOnTheFrameThatReachesItsTotal) {
    Node* n = box(10, 10, {0, 0});
    // Stays -1 if the callback never runs, which no real frame number could be mistaken for.
    int doneFrame = -1;
    n->runAction(Sequence::create({MoveBy::create(0.2f, {10, 0}), MoveBy::create(0.2f, {10, 0}),
                                   CallFunc::create([&] { doneFrame = frameNow(); })}));
    frames(30);
    EXPECT_EQ(doneFrame, 24);  // 0.4 s at 60 frames per second
    EXPECT_FLOAT_EQ(n->getPositionX(), 20);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ActionEndsExactlyAndStopsCounting) {
    // The frame count is the duration times 60. A spawn lasts as long as its longest part (0.3 s,
    // 18 frames), a repeat adds up its rounds (3 * 0.1 s, 18 frames), and an ease leaves the
    // duration as it is (0.25 s, 15 frames).
    struct Case { const char* name; std::function<ActionInterval*()> make; int frames; };
    const Case cases[] = {
        {"move 0.5", [] { return MoveTo::create(0.5f, {100, 0}); }, 30},
        {"delay 1", [] { return DelayTime::create(1.0f); }, 60},
        {"spawn of 0.2 and 0.3", [] { return Spawn::create({ScaleTo::create(0.2f, 2), DelayTime::create(0.3f)}); }, 18},
        {"repeat 3 of 0.1", [] { return Repeat::create(MoveBy::create(0.1f, {1, 0}), 3); }, 18},
        {"eased 0.25", [] { return EaseBounceOut::create(MoveBy::create(0.25f, {5, 5})); }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = box(1, 1, {0, 0});
        n->runAction(c.make());
        // Stops one frame short, so an action that ends too early fails here and one that ends too
        // late fails after the next frame.
        frames(c.frames - 1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1);
        frames(1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    }
}

TEST_F(Actions, RepeatForeverCarriesLeftoverTimeSoLoopsDoNotDrift) {
    Node* n = box(1, 1, {0, 0});
    int cycles = 0;
    // 0.07 s is not a whole number of frames; over 10 s there must be exactly floor(10 / 0.07) cycles.
    n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.07f), CallFunc::create([&] { ++cycles; })})));
    frames(600);
    // 0.07 s is 4.2 frames. If the leftover were dropped at each end, a round would take 5 frames
    // and 600 frames would give 120 rounds instead of 142.
    EXPECT_EQ(cycles, 142);
}

TEST_F(Actions, MidpointsAndEndStates) {
    Node* n = box(10, 10, {100, 100});
    n->setOpacity(0);
    n->setRotation(350);
    n->runAction(Spawn::create({MoveTo::create(1, {200, 300}), FadeTo::create(1, 200), RotateTo::create(1, 10),
                                ScaleTo::create(1, 3, 5)}));
    // Half of the second: each value is midway between start and target, for example opacity 0 to
    // 200 at 100, and scale 1 to 3 and 1 to 5 at 2 and 3.
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 150, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 200, 1e-3);
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_NEAR(n->getRotation(), 360, 1e-3);  // the short way round: 350 -> 370, not 350 -> 10
    EXPECT_NEAR(n->getScaleX(), 2, 1e-4);
    EXPECT_NEAR(n->getScaleY(), 3, 1e-4);
    frames(30);
    EXPECT_EQ(n->getPosition(), Vec2(200, 300));
    EXPECT_EQ(n->getOpacity(), 200);
    // The short way round ends at 370, so the angle is compared within one full turn.
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10, 1e-3);
}

TEST_F(Actions, JumpPeaksAtHalfOfEachHop) {
    Node* n = box(1, 1, {0, 0});
    // Two hops in one second give 30 frames each, so the first hop peaks at frame 15 and lands at
    // frame 30, while x moves on evenly: 25 after 15 frames.
    n->runAction(JumpBy::create(1.0f, {100, 0}, 40, 2));
    frames(15);  // a quarter: the top of the first hop
    EXPECT_NEAR(n->getPositionY(), 40, 1e-3);
    EXPECT_NEAR(n->getPositionX(), 25, 1e-3);
    frames(15);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
    frames(30);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0));
}

TEST(Ease, CurvesAtTheirEndsAndKnownPoints) {
    // Expected values are worked out beforehand. For elasticIn at 0.85 the size of the swing is 2
    // to the power 10 * (0.85 - 1) = -1.5, which is 0.3536.
    struct Case { const char* name; float t; float got; float want; };
    const Case cases[] = {
        {"backIn 0", 0, ease::backIn(0), 0},
        {"backIn 1", 1, ease::backIn(1), 1},
        {"backIn dips below 0", 0.3f, ease::backIn(0.3f), -0.0802f},
        {"backInOut 0", 0, ease::backInOut(0), 0},
        {"backInOut half", 0.5f, ease::backInOut(0.5f), 0.5f},
        {"backInOut 1", 1, ease::backInOut(1), 1},
        {"bounceOut 0", 0, ease::bounceOut(0), 0},
        {"bounceOut first landing", 1 / 2.75f, ease::bounceOut(1 / 2.75f), 1.0f},
        {"bounceOut 1", 1, ease::bounceOut(1), 1},
        {"elasticIn 0", 0, ease::elasticIn(0, 0.3f), 0},
        {"elasticIn 1", 1, ease::elasticIn(1, 0.3f), 1},
        {"elasticIn period 0.3 at 0.85", 0.85f, ease::elasticIn(0.85f, 0.3f), -0.3536f},
        {"elasticIn period 0.45 at 0.5", 0.5f, ease::elasticIn(0.5f, 0.45f), 0.0239f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 2e-3) << c.name;
}

TEST_F(Actions, EaseBackInOvershootsBelowTheStart) {
    Node* n = box(1, 1, {0, 0});
    n->runAction(EaseBackIn::create(MoveBy::create(1, {100, 0})));
    frames(18);  // t = 0.3
    // The curve is about -0.08 at t = 0.3, so a move of 100 stands near -8 here.
    EXPECT_LT(n->getPositionX(), 0);
    frames(42);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(Actions, StopByTagAndStopAll) {
    Node* n = box(1, 1, {0, 0});
    Action* a = n->runAction(MoveBy::create(1, {10, 0}));
    // The tag can be set after runAction because it returns the action that is running.
    a->setTag(5);
    n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    EXPECT_EQ(n->getActionByTag(5), a);
    n->stopActionByTag(5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    // The rotation was stopped before its first frame. These two frames show that nothing is left
    // that would still turn the node.
    frames(2);
    EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(Actions, CallbackMayRemoveItsOwnNodeMidSequence) {
    Node* n = box(1, 1, {0, 0});
    bool after = false;
    n->runAction(Sequence::create({CallFunc::create([n] { n->removeFromParent(); }),
                                   CallFunc::create([&] { after = true; })}));
    frames(3);
    // Asks the scene and not n, because the node may be gone once it has been removed.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after);  // removal with cleanup stopped the rest of the sequence
}

TEST_F(Actions, CallbackMayStopAllActionsOfItsNode) {
    Node* n = box(1, 1, {0, 0});
    int calls = 0;
    // The callback stops the very sequence that is calling it, along with the move started below.
    // Without the stop, 30 frames would leave time for several rounds of 0.1 s.
    n->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.1f), CallFunc::create([&] { ++calls; n->stopAllActions(); })})));
    n->runAction(MoveBy::create(1, {10, 0}));
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ShowHideRemoveSelfAndActionsOnNodesNotYetInTheScene) {
    RefPtr<Node> kept(Node::create());  // kept across frames outside the graph
    Node* n = kept.get();
    n->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    frames(10);  // not running: the action waits
    EXPECT_TRUE(n->isVisible());
    scene->addChild(n);
    frames(1);
    EXPECT_FALSE(n->isVisible());
    // The delay of 0.1 s takes 6 frames, counted from when the node joined the scene. The ten
    // frames outside it did not use any of it up.
    frames(6);
    EXPECT_TRUE(n->isVisible());
    n->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create()}));
    // 0.05 s are 3 frames. The node can still be asked for its parent afterwards because kept
    // holds a reference to it.
    frames(3);
    EXPECT_EQ(n->getParent(), nullptr);
}
