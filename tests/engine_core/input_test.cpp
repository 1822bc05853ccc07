// Touch and key listeners: lifetime, enable switch, priority, and the global switch.
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

using namespace sp;

class Input : public EngineTest {
protected:
    void tap(Vec2 p, int id = 0) {
        engine.director().injectTouch(TouchPhase::Began, id, p);
        frames(1);
        engine.director().injectTouch(TouchPhase::Ended, id, p);
        frames(1);
    }
    // Records where the first touch of each batch began. The listener keeps a reference to the
    // caller's vector, so no touch may be dispatched once that vector is gone.
    EventListenerTouchAllAtOnce* listen(Node* n, std::vector<Vec2>& began) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [&began](const std::vector<Touch*>& t, Event*) { began.push_back(t[0]->getLocation()); };
        engine.events().addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }
};

TEST_F(Input, ATouchWhileTheListenerIsOffIsLostNotQueued) {
    std::vector<Vec2> began;
    auto* l = listen(scene, began);
    l->setEnabled(false);
    tap({10, 10});
    l->setEnabled(true);
    // Five more frames give a held-back touch every chance to show up late.
    frames(5);
    EXPECT_TRUE(began.empty());
    tap({20, 20});
    ASSERT_EQ(began.size(), 1u);
    // The position tells the two taps apart: the one entry is the second tap, not the first
    // delivered late.
    EXPECT_EQ(began[0], Vec2(20, 20));
}

TEST_F(Input, ListenerEndsWithItsNodeAndWaitsWhileTheNodeIsOutOfTheScene) {
    std::vector<Vec2> began;
    // The reference held here keeps the node alive while it has no parent, both before it is added
    // and after it is removed.
    RefPtr<Node> kept(Node::create());
    Node* n = kept.get();
    listen(n, began);
    tap({1, 1});
    EXPECT_TRUE(began.empty());  // not in the running scene yet
    scene->addChild(n);
    tap({1, 1});
    EXPECT_EQ(began.size(), 1u);
    n->removeFromParent();
    frames(1);
    // The node itself still lives through kept, so it is leaving the scene that ended the
    // listener, not the node's destruction.
    EXPECT_EQ(engine.events().listenerCount(), 0u);
    tap({1, 1});
    EXPECT_EQ(began.size(), 1u);
}

TEST_F(Input, NodeOnTopGetsTheTouchFirstAndCanSwallowIt) {
    std::vector<std::string> order;
    auto make = [&](Node* n, const char* name, bool claim) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        // The return value is the claim. Swallowing takes effect only with a claim: low swallows
        // too, but returns false, and the touch goes on to high.
        l->onTouchBegan = [&order, name, claim](Touch*, Event*) { order.push_back(name); return claim; };
        engine.events().addEventListenerWithSceneGraphPriority(l, n);
    };
    Node* low = box(10, 10, {5, 5});
    Node* high = box(10, 10, {5, 5});
    low->setLocalZOrder(5);  // drawn after `high` although added first
    make(low, "low", false);
    make(high, "high", true);
    tap({5, 5});
    EXPECT_EQ(order, (std::vector<std::string>{"low", "high"}));
    order.clear();
    // A global z order outranks the local one: high at 10 now comes before low, whose local order
    // of 5 no longer counts.
    high->setGlobalZOrder(10);
    tap({5, 5});
    EXPECT_EQ(order, (std::vector<std::string>{"high"}));  // claimed and swallowed
}

TEST_F(Input, GlobalSwitchSilencesTouchesAndKeys) {
    std::vector<Vec2> began;
    listen(scene, began);
    int backs = 0;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](KeyCode key, Event*) { backs += key == KeyCode::Back; };
    engine.events().addEventListenerWithSceneGraphPriority(k, scene);
    // With dispatch off, the tap and both key events are handled and dropped.
    engine.events().setEnabled(false);
    tap({1, 1});
    engine.director().injectKey(KeyCode::Back, true);
    engine.director().injectKey(KeyCode::Back, false);
    frames(1);
    EXPECT_TRUE(began.empty());
    EXPECT_EQ(backs, 0);
    engine.events().setEnabled(true);
    engine.director().injectKey(KeyCode::Back, false);
    frames(1);
    // One, not two: the release sent while dispatch was off is not delivered afterwards. The
    // release that counts needs no press before it.
    EXPECT_EQ(backs, 1);
}

TEST_F(Input, HandlerMayRemoveItsOwnNodeAndOtherListeners) {
    Node* a = box(10, 10, {0, 0});
    Node* b = box(10, 10, {0, 0});
    int bCalls = 0;
    auto* la = EventListenerTouchAllAtOnce::create();
    // Takes both nodes out while the touch is still being dispatched. Its own listener has to
    // survive until the handler returns, and b's listener, next in line for the same touch, must
    // be skipped.
    la->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) {
        a->removeFromParent();
        b->removeFromParent();
    };
    auto* lb = EventListenerTouchAllAtOnce::create();
    lb->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++bCalls; };
    b->setLocalZOrder(-1);  // below a: a's listener goes first
    engine.events().addEventListenerWithSceneGraphPriority(la, a);
    engine.events().addEventListenerWithSceneGraphPriority(lb, b);
    tap({0, 0});
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// A widget that claimed a touch must hear its end however the lift is kept from it, or it stays
// held (a list marked as dragging, a button held down) and refuses every later touch.
TEST_F(Input, AClaimedTouchAlwaysEndsForItsClaimerAsALiftOrACancel) {
    struct Case {
        const char* what;
        // Runs after the widget has claimed the touch and before the lift is injected, so each
        // case interferes with a touch already held.
        std::function<void(EventListener* claimer, EventListenerTouchAllAtOnce* above)> meanwhile;
        // True if the claimer should hear the lift itself, false if a cancel must take its place.
        bool hearsLift;
    };
    const Case cases[] = {
        {"nothing in between", [](EventListener*, EventListenerTouchAllAtOnce*) {}, true},
        {"dispatch switched off", [this](EventListener*, EventListenerTouchAllAtOnce*) { engine.events().setEnabled(false); }, false},
        {"its listener switched off", [](EventListener* c, EventListenerTouchAllAtOnce*) { c->setEnabled(false); }, false},
        {"propagation stopped above it",
         [](EventListener*, EventListenerTouchAllAtOnce* above) {
             // The cover's listener hears the lift first and stops it there, so the claimer would
             // never learn of it without a cancel.
             above->onTouchesEnded = [](const std::vector<Touch*>&, Event* e) { e->stopPropagation(); };
         },
         false},
        {"dispatch switched off by the lift itself",
         [this](EventListener*, EventListenerTouchAllAtOnce* above) {
             // Dispatch is still on when the lift arrives and goes off halfway through, before the
             // widget's turn. This differs from the second case, where it is off before the lift.
             above->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { engine.events().setEnabled(false); };
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one engine, so the nodes of the last case are cleared away, or their
        // listeners would also answer this touch.
        scene->removeAllChildren();
        engine.events().setEnabled(true);
        Node* widget = box(100, 100, {50, 50});
        Node* cover = box(100, 100, {50, 50});
        cover->setLocalZOrder(1);  // drawn over the widget: its listener hears touches first
        std::vector<std::string> heard;
        auto* claimer = EventListenerTouchOneByOne::create();
        claimer->onTouchBegan = [&](Touch* t, Event*) { heard.push_back("began " + std::to_string(t->getID())); return true; };
        claimer->onTouchEnded = [&](Touch* t, Event*) { heard.push_back("ended " + std::to_string(t->getID())); };
        claimer->onTouchCancelled = [&](Touch* t, Event*) { heard.push_back("cancelled " + std::to_string(t->getID())); };
        engine.events().addEventListenerWithSceneGraphPriority(claimer, widget);
        // It has no handlers yet, so the Began passes it and reaches the widget. A case may give
        // it an onTouchesEnded.
        auto* above = EventListenerTouchAllAtOnce::create();
        engine.events().addEventListenerWithSceneGraphPriority(above, cover);

        engine.director().injectTouch(TouchPhase::Began, 0, {50, 50});
        frames(1);
        c.meanwhile(claimer, above);
        engine.director().injectTouch(TouchPhase::Ended, 0, {50, 50});
        frames(1);
        // Comparing the whole list demands exactly one ending: a lift followed by a cancel, or two
        // cancels, would fail. The check comes after the lift's frame, so it does not fix whether
        // a cancel comes at the switch or at the lift.
        EXPECT_EQ(heard, (std::vector<std::string>{"began 0", c.hearsLift ? "ended 0" : "cancelled 0"}));

        // Once input is back, the widget takes the next touch as a new one and hears its end once.
        engine.events().setEnabled(true);
        // Undoes whatever the case changed, so that only a claim left over from the first touch
        // could upset the next tap.
        claimer->setEnabled(true);
        above->onTouchesEnded = nullptr;
        heard.clear();
        // A new id, 1, keeps this touch apart from the first in the recorded lines.
        tap({50, 50}, 1);
        EXPECT_EQ(heard, (std::vector<std::string>{"began 1", "ended 1"}));
    }
}

TEST_F(Input, ATouchThatBeganWhileInputWasOffEndsForNobody) {
    Node* widget = box(100, 100, {50, 50});
    // One counter for all three handlers, so zero rules out a cancel as well as a began or an
    // ended.
    int calls = 0;
    auto* claimer = EventListenerTouchOneByOne::create();
    claimer->onTouchBegan = [&](Touch*, Event*) { ++calls; return true; };
    claimer->onTouchEnded = [&](Touch*, Event*) { ++calls; };
    claimer->onTouchCancelled = [&](Touch*, Event*) { ++calls; };
    engine.events().addEventListenerWithSceneGraphPriority(claimer, widget);
    engine.events().setEnabled(false);
    engine.director().injectTouch(TouchPhase::Began, 0, {50, 50});
    frames(1);
    // Input is back before the lift, so the lift does get dispatched. Nobody claimed the touch
    // when it began, so there is nobody to tell of its end.
    engine.events().setEnabled(true);
    engine.director().injectTouch(TouchPhase::Ended, 0, {50, 50});
    frames(1);
    EXPECT_EQ(calls, 0);
}
