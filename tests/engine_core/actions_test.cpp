// Action timing on the frame clock, eases, and the by/to variants.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "fixture.h"

using namespace sp;

// Runs actions on nodes over a counted number of frames and checks when they end, where they leave
// the node and what their callbacks may do to it. Time moves only through frames(), at 60 frames a
// second, so a duration turns into an exact frame number. The later tests deal with flat chains,
// the engine's compact way of stepping common actions: they must match the same actions stepped as
// objects, keep the stepping order and survive nodes that are stopped or freed in the middle of a
// frame.
class Actions : public EngineTest {};

TEST_F(Actions, SequenceEndsOnTheFrameThatReachesItsTotal) {
    Node* n = box(10, 10, {0, 0});
    // Stays -1 if the callback never runs. The test steps six frames past the expected end, so a
    // late call would show up as a number above 24.
    int doneFrame = -1;
    n->runAction(Sequence::create({MoveBy::create(0.2f, {10, 0}), MoveBy::create(0.2f, {10, 0}),
                                   CallFunc::create([&] { doneFrame = frameNow(); })}));
    frames(30);
    EXPECT_EQ(doneFrame, 24);  // 0.4 s at 60 frames per second
    EXPECT_FLOAT_EQ(n->getPositionX(), 20);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, ActionEndsExactlyAndStopsCounting) {
    struct Case { const char* name; std::function<ActionInterval*()> make; int frames; };
    // Frame counts are duration times 60. A spawn lasts as long as its longest part, 0.3 s or 18
    // frames; a repeat adds up its rounds, 3 x 0.1 s, also 18; an ease keeps the duration of the
    // action inside it.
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
        // Stopping one frame short and then stepping one more pins the end to a single frame, so
        // both an early and a late finish fail.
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
    // 10 / 0.07 is 142.86, hence 142 whole cycles. If each cycle began afresh on a frame boundary
    // it would take 5 frames, and 600 frames would hold only 120.
    frames(600);
    EXPECT_EQ(cycles, 142);
}

TEST_F(Actions, MidpointsAndEndStates) {
    Node* n = box(10, 10, {100, 100});
    n->setOpacity(0);
    n->setRotation(350);
    n->runAction(Spawn::create({MoveTo::create(1, {200, 300}), FadeTo::create(1, 200), RotateTo::create(1, 10),
                                ScaleTo::create(1, 3, 5)}));
    // Half of the second. Each value is halfway from its start: x from 100 to 200 is 150, opacity
    // from 0 to 200 is 100, and the scales from 1 to 3 and from 1 to 5 are 2 and 3.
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
    // The turn may end as 370 or as 10 degrees; the remainder accepts both.
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10, 1e-3);
}

TEST_F(Actions, JumpPeaksAtHalfOfEachHop) {
    Node* n = box(1, 1, {0, 0});
    // Two hops in one second take 30 frames each, so the peak of 40 comes at frame 15 and the node
    // is back on the ground at frame 30, between the hops.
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
    struct Case { const char* name; float t; float got; float want; };
    // The inner points can be worked out by hand. With the usual overshoot of 1.70158, backIn(0.3)
    // = 0.09 x (2.70158 x 0.3 - 1.70158) = -0.0802. The first bounce lands where 7.5625 x t x t
    // reaches 1, at t = 1 / 2.75. For elasticIn(0.85, 0.3) the sine is at its peak, which leaves
    // -(2 to the power -1.5) = -0.3536.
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
    // backIn(0.3) is about -0.08, so the node stands near x = -8, behind its start, before it goes
    // on to 100.
    frames(18);  // t = 0.3
    EXPECT_LT(n->getPositionX(), 0);
    frames(42);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(Actions, StopByTagAndStopAll) {
    Node* n = box(1, 1, {0, 0});
    Action* a = n->runAction(MoveBy::create(1, {10, 0}));
    a->setTag(5);
    n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    EXPECT_EQ(n->getActionByTag(5), a);
    // Takes away the tagged move alone; the rotation still counts.
    n->stopActionByTag(5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    // Both actions were stopped before any frame was stepped, so even a single step of the
    // rotation here would make the angle differ from 0.
    frames(2);
    EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(Actions, CallbackMayRemoveItsOwnNodeMidSequence) {
    Node* n = box(1, 1, {0, 0});
    bool after = false;
    bool detached = false;
    n->runAction(MoveBy::create(1, {5, 0}));  // stepped as a chain before the callbacks
    // On the second frame, once the release pool has let go of the node: the graph holds its last reference.
    n->runAction(Sequence::create({DelayTime::create(0.02f), CallFunc::create([n, &detached] {
                                       n->removeFromParent();
                                       detached = n->getParent() == nullptr;  // still alive in its own callback
                                   }),
                                   CallFunc::create([&] { after = true; })}));
    // The delay of 0.02 s is longer than one frame and over by the second. The third frame shows
    // that neither the rest of the sequence nor the move that was still running comes back to the
    // removed node.
    frames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(detached);
    EXPECT_FALSE(after);  // removal with cleanup stopped the rest of the sequence
}

TEST_F(Actions, CallbackMayStopAllActionsOfItsNode) {
    Node* n = box(1, 1, {0, 0});
    int calls = 0;
    // One cycle takes 6 frames, so a loop that outlived the stop would have counted 5 in 30
    // frames. The callback stops the very action that is calling it as well as the one-second move
    // beside it, which would otherwise still be running at the end.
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
    // Hide has not run yet: an action on a node outside the running scene keeps its place and uses
    // up no time.
    EXPECT_TRUE(n->isVisible());
    scene->addChild(n);
    frames(1);
    EXPECT_FALSE(n->isVisible());
    frames(6);
    EXPECT_TRUE(n->isVisible());
    n->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create()}));
    frames(3);
    // The node can still be asked for its parent because kept holds a reference of its own after
    // the scene has let go.
    EXPECT_EQ(n->getParent(), nullptr);
}

// --- the flat form of common chains against the same trees stepped as objects ---

TEST_F(Actions, FlatChainsStepFrameByFrameLikeTheirObjects) {
    using Make = std::function<Action*()>;
    // Holds factories, not finished actions, because each case is built twice: once for the flat
    // node and once for the node stepped as objects.
    struct Case { const char* name; std::vector<Make> actions; int frames; };
    const Case cases[] = {
        {"the benchmark's chain",
         {[] { return RepeatForever::create(Sequence::create(
                   {EaseSineInOut::create(MoveBy::create(0.5f, {10, 5})), ScaleTo::create(0.3f, 1.5f)})); }},
         200},
        {"cycles of 0.07 s, elastic",
         {[] { return RepeatForever::create(Sequence::create(
                   {DelayTime::create(0.07f), EaseElasticIn::create(ScaleBy::create(0.05f, 1.1f), 0.45f)})); }},
         300},
        {"an eased move to, begun when run, while another move runs",
         {[] { return RepeatForever::create(EaseBackInOut::create(MoveTo::create(0.25f, {40, 80}))); },
          [] { return MoveBy::create(1, {0, 30}); }},
         90},
        // The move steps first each frame, so each part reads where it has put the node.
        {"a repeated sequence begun part by part while another move runs",
         {[] { return MoveBy::create(1, {50, 0}); },
          [] {
              return RepeatForever::create(
                  Sequence::create({MoveTo::create(0.2f, {0, 0}), MoveBy::create(0.1f, {5, 5})}));
          }},
         70},
        {"every primitive in turn",
         {[] {
             // The parts add up to 1.35 s, or 81 frames. The comparison goes on to frame 110, so
             // it also covers the end and the finished state after it.
             return Sequence::create(
                 {MoveTo::create(0.1f, {30, 40}), RotateTo::create(0.1f, 200), JumpBy::create(0.2f, {10, 0}, 15, 2),
                  FadeTo::create(0.1f, 90), TintTo::create(0.1f, {200, 10, 90}), ScaleBy::create(0.1f, 2, 3),
                  DelayTime::create(0.05f), RotateBy::create(0.1f, -45), JumpTo::create(0.1f, {0, 0}, 5, 1),
                  EaseBounceOut::create(MoveBy::create(0.2f, {0, 20})), EaseQuadInOut::create(ScaleTo::create(0.1f, 1)),
                  EaseBackIn::create(FadeTo::create(0.1f, 255))});
         }},
         110},
        {"nested and empty sequences",
         {[] {
             // The sequence without parts adds no time: 0.1 + 0.1 + 0.05 s make 15 frames, and the
             // remaining five compare the finished state.
             return Sequence::create({Sequence::create({MoveBy::create(0.1f, {3, 0}), MoveBy::create(0.1f, {0, 3})}),
                                      Sequence::create(std::vector<ActionInterval*>{}), ScaleTo::create(0.05f, 2)});
         }},
         20},
        {"a cycle without duration, once a frame",
         {[] { return RepeatForever::create(MoveBy::create(0, {1, 0})); }},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* flat = box(1, 1, {5, 7});
        Node* objects = box(1, 1, {5, 7});
        // These references keep the actions alive after their nodes have let go of them, so
        // isDone() and getElapsed() can still be read once an action has ended.
        std::vector<RefPtr<Action>> flatRoots, objectRoots;
        const size_t chainsBefore = engine.actions().chainCount();
        for (const Make& make : c.actions) flatRoots.emplace_back(flat->runAction(make()));
        // Else the comparison below would set objects against objects.
        ASSERT_EQ(engine.actions().chainCount(), chainsBefore + c.actions.size());
        // The form is chosen when an action is run, so the switch is off just for the second node.
        // Turning it on again leaves those actions as objects, which the unchanged chain count
        // confirms.
        engine.actions().setFlatChains(false);
        for (const Make& make : c.actions) objectRoots.emplace_back(objects->runAction(make()));
        engine.actions().setFlatChains(true);
        ASSERT_EQ(engine.actions().chainCount(), chainsBefore + c.actions.size());
        for (int f = 1; f <= c.frames; ++f) {
            frames(1);
            SCOPED_TRACE(testing::Message() << "frame " << f);
            // Exact equality, with no tolerance: the flat form has to produce the same
            // floating-point values on every frame, since small differences would add up over long
            // loops.
            ASSERT_EQ(flat->getPosition(), objects->getPosition());
            ASSERT_EQ(flat->getScaleX(), objects->getScaleX());
            ASSERT_EQ(flat->getScaleY(), objects->getScaleY());
            ASSERT_EQ(flat->getRotation(), objects->getRotation());
            ASSERT_EQ(flat->getOpacity(), objects->getOpacity());
            ASSERT_EQ(flat->getColor(), objects->getColor());
            ASSERT_EQ(flat->getNumberOfRunningActions(), objects->getNumberOfRunningActions());
            for (size_t i = 0; i < flatRoots.size(); ++i) {
                ASSERT_EQ(flatRoots[i]->isDone(), objectRoots[i]->isDone());
                if (auto* timed = dynamic_cast<ActionInterval*>(flatRoots[i].get())) {
                    // The cast relies on both lists being filled from the same factories in the
                    // same order, so entries with the same index have the same type.
                    ASSERT_EQ(timed->getElapsed(), static_cast<ActionInterval*>(objectRoots[i].get())->getElapsed());
                }
            }
        }
        // Both nodes leave the scene so that their endless actions do not go on running through
        // the next case.
        flat->removeFromParent();
        objects->removeFromParent();
    }
}

TEST_F(Actions, NodesStepInTheOrderTheyGotTheirFirstAction) {
    Node* a = box(1, 1, {0, 0});
    Node* b = box(1, 1, {0, 0});
    std::string order;
    // Makes a sequence that adds its letter after 0.1 s. All three end on the sixth frame, so the
    // text shows the stepping order within that one frame. By order of running it would be abA;
    // grouped by node it is aAb.
    auto note = [&order](char c) {
        return Sequence::create({DelayTime::create(0.1f), CallFunc::create([&order, c] { order += c; })});
    };
    a->runAction(note('a'));
    b->runAction(note('b'));
    a->runAction(note('A'));  // after b's, but a's actions all step before b's
    frames(6);
    EXPECT_EQ(order, "aAb");
}

// Run from a one-shot (before the frame's actions) or from an action's callback (during them).
TEST_F(Actions, ChainsRunDuringAFrameBeginOnTheNextOne) {
    for (const bool fromOneShot : {true, false}) {
        SCOPED_TRACE(fromOneShot ? "from a one-shot" : "from an action's callback");
        Node* early = box(1, 1, {0, 0});  // listed before the caller
        Node* caller = box(1, 1, {0, 0});
        Node* late = box(1, 1, {0, 0});   // not listed yet
        // Long enough to outlast the test, so early is already among the stepped nodes when the
        // new move is added to it.
        early->runAction(RotateBy::create(10, 1));
        // Copies the two pointers, because the lambda itself is copied into the scheduler or the
        // action and runs later, during a frame.
        auto start = [early, late] {
            early->runAction(MoveBy::create(0.1f, {6, 0}));
            late->runAction(MoveBy::create(0.1f, {6, 0}));
        };
        if (fromOneShot) {
            caller->scheduleOnce([start](float) { start(); }, 0.1f, "start");
        } else {
            caller->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(start)}));
        }
        frames(6);  // the moves were run in this frame
        EXPECT_EQ(early->getPositionX(), 0);
        EXPECT_EQ(late->getPositionX(), 0);
        frames(1);
        // The move covers 6 units in 6 frames, one for each frame. Had it also stepped in the
        // frame that started it, the nodes would already be at 2.
        EXPECT_NEAR(early->getPositionX(), 1, 1e-5);
        EXPECT_NEAR(late->getPositionX(), 1, 1e-5);
        // Five of the six frames of the move are done, so it still counts; the next frame ends it.
        frames(4);
        EXPECT_EQ(late->getNumberOfRunningActions(), 1);
        frames(1);
        EXPECT_EQ(late->getNumberOfRunningActions(), 0);
        EXPECT_EQ(early->getNumberOfRunningActions(), 1);  // the rotation goes on
        EXPECT_EQ(early->getPosition(), Vec2(6, 0));
        EXPECT_EQ(late->getPosition(), Vec2(6, 0));
        // Clears the scene for the second round; the rotation on early would otherwise still be
        // running.
        scene->removeAllChildren();
    }
}

// A callback frees or stops a node whose chain steps before it in the frame, or after it.
TEST_F(Actions, ChainsOfNodesFreedOrStoppedMidFrame) {
    struct Case { const char* name; bool chainFirst; bool free; };
    const Case cases[] = {
        {"freed, its chain stepped earlier in the frame", true, true},
        {"freed, its chain due later in the frame", false, true},
        {"stopped, its chain stepped earlier in the frame", true, false},
        {"stopped, its chain due later in the frame", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* spinner = box(1, 1, {0, 0});
        Node* caller = box(1, 1, {0, 0});
        // One turn a second is 6 degrees a frame. Nodes step in the order they got their first
        // action, so calling this before or after the caller's runAction decides which of the two
        // steps first.
        auto spin = [spinner] { spinner->runAction(RepeatForever::create(RotateBy::create(1, 360))); };
        if (c.chainFirst) spin();
        // A plain copy for the callback, which then depends on neither the loop's reference nor
        // the table.
        const bool free = c.free;
        caller->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([spinner, free] {
            if (free) {
                spinner->removeFromParent();  // the graph held the last reference
            } else {
                spinner->stopAllActions();
            }
        })}));
        if (!c.chainFirst) spin();
        const size_t children = scene->getChildrenCount();
        frames(6);
        EXPECT_EQ(scene->getChildrenCount(), children - (c.free ? 1 : 0));
        // The caller's sequence ended on this frame and the spinner's chain went with the stop or
        // the removal, so no chain may be left over.
        EXPECT_EQ(engine.actions().chainCount(), 0u);
        // After a removal the spinner pointer no longer refers to a living node, so its rotation
        // is read only in the cases that stop it.
        if (!c.free) {
            // Six degrees a frame, up to the frame of the stop, that one included only if it stepped first.
            EXPECT_NEAR(spinner->getRotation(), c.chainFirst ? 36 : 30, 1e-3);
            // Two more frames must not turn the node any further; a chain that was stopped but
            // still stepped would add 12 degrees.
            frames(2);
            EXPECT_NEAR(spinner->getRotation(), c.chainFirst ? 36 : 30, 1e-3);
            spinner->removeFromParent();
        }
        // After one more frame the list of nodes with actions must be empty as well, for freed and
        // for stopped nodes alike.
        frames(1);
        EXPECT_EQ(engine.actions().targetCount(), 0u);
    }
}
