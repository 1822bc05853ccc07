// One-shots under keys and member functions, restarts, cancels, and callbacks that change the graph.
#include <vector>

#include "engine/core/actions.h"
#include "fixture.h"

using namespace sp;

// Schedules callbacks on nodes and steps the virtual clock to see when, and whether, they run. A
// callback belongs to a node and a key, which may be a string or a member function; scheduling a
// pending key again replaces its deadline, and unscheduling or removing the node drops it. Several
// tests do this from inside a running callback, where the scheduler must cope with its list
// changing under it. Checks sit a little before and after a deadline because time moves in whole
// frames.
class Scheduling : public EngineTest {};

TEST_F(Scheduling, ReschedulingAPendingKeyRestartsItOnce) {
    std::vector<double> runs;
    auto fn = [&](float) { runs.push_back(engine.director().time()); };
    scene->scheduleOnce(fn, 0.4f, "openLink");
    until(0.2);
    // The new delay counts from now, so the single run comes at 0.2 + 1.0 = 1.2, and the first
    // deadline of 0.4 passes without a call.
    scene->scheduleOnce(fn, 1.0f, "openLink");
    until(3.0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0], 1.2, 1e-6);
}

TEST_F(Scheduling, MemberFunctionKeysRestartToo) {
    struct Owner : Node {
        static Owner* make() { auto* o = new Owner(); o->autorelease(); return o; }
        void ping(float) { ++pings; }
        void pong(float) { ++pongs; }
        int pings = 0, pongs = 0;
    };
    Owner* o = Owner::make();
    scene->addChild(o);
    o->scheduleOnce(&Owner::ping, 0.5f);
    o->scheduleOnce(&Owner::pong, 0.5f);
    frames(20);
    // Twenty frames put this at about 0.333, so ping moves to about 0.833 while pong stays at 0.5;
    // the check at 0.55 falls between them.
    o->scheduleOnce(&Owner::ping, 0.5f);  // restarts ping only
    until(0.55);
    EXPECT_EQ(o->pings, 0);
    EXPECT_EQ(o->pongs, 1);
    until(2);
    EXPECT_EQ(o->pings, 1);
}

TEST_F(Scheduling, CancelAndRemovalDropCallbacks) {
    int a = 0, b = 0;
    Node* n = box(1, 1, {0, 0});
    n->scheduleOnce([&](float) { ++a; }, 0.1f, "a");
    n->scheduleOnce([&](float) { ++b; }, 0.1f, "b");
    n->unschedule("a");
    EXPECT_TRUE(n->isScheduled("b"));
    n->removeFromParent();
    frames(20);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(Scheduling, CallbacksMayCancelOthersAndRemoveTheirOwnNode) {
    Node* n = box(1, 1, {0, 0});
    Node* other = box(1, 1, {0, 0});
    int otherRuns = 0, thirdRuns = 0;
    n->scheduleOnce([&](float) {
        other->unschedule("x");
        n->removeFromParent();  // the node is kept alive until the callback returns
        // Touches the node after its removal on purpose, so a node freed too early would be used
        // here.
        n->getPosition();
    }, 0.1f, "first");
    other->scheduleOnce([&](float) { ++otherRuns; }, 0.1f, "x");
    // Shares a node with "x" but has its own key, so cancelling "x" must leave it to run.
    other->scheduleOnce([&](float) { ++thirdRuns; }, 0.1f, "y");
    frames(10);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(thirdRuns, 1);
}

TEST_F(Scheduling, CallbackMayRescheduleItsOwnKey) {
    int runs = 0;
    // A named std::function lets the callback pass itself on. It is captured by reference, so it
    // must outlive the last run.
    std::function<void(float)> again = [&](float) {
        // Runs come at about 0.1, 0.2 and 0.3. The finished one-shot must not take the newly
        // scheduled entry of the same key away with it.
        if (++runs < 3) scene->scheduleOnce(again, 0.1f, "again");
    };
    scene->scheduleOnce(again, 0.1f, "again");
    until(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(Scheduling, OneShotsOfANodeAddedLaterCountFromWhenItEnters) {
    Node* n = Node::create();
    // Nothing else owns the node while it has no parent, so this reference carries it through the
    // steps until the scene holds it.
    n->retain();
    int runs = 0;
    n->scheduleOnce([&](float) { ++runs; }, 0.5f, "later");
    until(1.0);
    EXPECT_EQ(runs, 0);
    scene->addChild(n);
    n->release();
    // The node entered at 1.0, so the 0.5 s delay ends at 1.5, and the two checks stand on either
    // side of that.
    until(1.45);
    EXPECT_EQ(runs, 0);
    until(1.55);
    EXPECT_EQ(runs, 1);
}

TEST_F(Scheduling, RepeatingAndPerFrameCallbacks) {
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.25f, "tick");
    // Ticks fall at 0.25, 0.5, 0.75 and 1.0; the extra 0.001 forces a step past 1.0, so rounding
    // can't leave out the fourth.
    until(1.001);
    EXPECT_EQ(ticks, 4);
    scene->unschedule("tick");
    until(2);
    EXPECT_EQ(ticks, 4);
}

// When a one-shot fires, by where it was scheduled. A touch is queued between frames and handled at
// the start of the next one, before the scheduler's clock moves: its time is the last frame's. So a
// one-shot of d seconds from a touch handler fires d after the touch's time (the frame that handles
// the touch counts as the first of them), and one from a callback fires d after that callback's frame;
// never in the frame that scheduled it. An action started from the same touch is first advanced in
// the frame after, so it ends one frame later than a one-shot of its length.
TEST_F(Scheduling, AOneShotFiresItsDelayAfterTheTimeOfWhatScheduledIt) {
    enum class From { Touch, Callback, BetweenFrames };
    struct Case {
        const char* what;
        From from;
        int delayFrames;     // the delay, in frames of 1/60 s
        int firesAfter;      // frames after the scheduling event's time
    };
    const Case cases[] = {
        {"touch, 0 s", From::Touch, 0, 1},
        {"touch, one frame", From::Touch, 1, 1},
        {"touch, two frames", From::Touch, 2, 2},
        {"touch, 0.5 s", From::Touch, 30, 30},
        {"touch, 1 s (Done's way out)", From::Touch, 60, 60},
        {"callback, 0 s", From::Callback, 0, 1},
        {"callback, one frame", From::Callback, 1, 1},
        {"callback, 0.5 s", From::Callback, 30, 30},
        {"callback, 1 s", From::Callback, 60, 60},
        {"between frames, 0.5 s", From::BetweenFrames, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = box(10, 10, {5, 5});
        const float delay = static_cast<float>(c.delayFrames) / 60.0f;
        int firedIn = -1, actionEndedIn = -1;
        auto schedule = [&] {
            n->scheduleOnce([&](float) { firedIn = frameNow(); }, delay, "timed");
            n->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([&] { actionEndedIn = frameNow(); })}));
        };
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { schedule(); };
        engine.events().addEventListenerWithSceneGraphPriority(l, n);

        frames(3);
        int eventFrame = frameNow();  // the time of the touch, or of the frame the callback runs in
        switch (c.from) {
            case From::Touch:
                engine.director().injectTouch(TouchPhase::Began, 0, {5, 5});
                break;
            case From::Callback:
                ++eventFrame;
                n->scheduleOnce([&](float) { schedule(); }, 1.0f / 60, "scheduler");
                break;
            case From::BetweenFrames:
                schedule();
                break;
        }
        frames(c.delayFrames + 5);
        EXPECT_EQ(firedIn - eventFrame, c.firesAfter);
        if (c.from == From::Touch) {
            EXPECT_EQ(actionEndedIn - eventFrame, c.firesAfter + 1);
        }
        n->removeFromParent();
        engine.director().injectTouch(TouchPhase::Ended, 0, {5, 5});
        frames(1);
    }
}
