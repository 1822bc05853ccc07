// The parental gate before every way out of the game: More on home and in the final view, the rate
// popup's offer, Rate Now, Tell Us and the share sheet. With it off each opens as it always has.
#include <functional>
#include <set>

#include "app/game_services.h"
#include "app/scene_conventions.h"
#include "bridge/comman_bridge.h"
#include "screens/last_view.h"
#include "screens/parental_gate.h"
#include "screens/rate_popup.h"
#include "tests/game/game_harness.h"

namespace {

// Takes each way out of the game through the same steps: reach it, ask to leave, and see whether
// anything opened. waysOut lists the ways as small functions, and the tests run that list with the
// gate off, then with it on against a wrong answer, the close button and the back key. What the
// gate did is read from its "gate" journal entries, gathered in notes by an observer that start
// attaches. The remaining tests cover what a raised gate blocks, what it logs, what happens when
// it cannot be shown, and the sums it asks.
enum class Reply { Right, Wrong, Close, Back };

// One way out: how to get to it, the tap that asks to leave, and whether something left the game.
struct WayOut {
    const char* name;
    // What the gate must report as its purpose when this way out raises it.
    const char* purpose;
    // ask must work twice after one reach, since a test asks again once the gate has been refused.
    std::function<void()> reach, ask;
    std::function<bool()> opened;
};

class ParentalGateTest : public GameTest {
protected:
    void start(bool gateOn) {
        // Has to come before boot, which builds the game with these services; the observer has to
        // come after, as it hangs on the booted game's journal.
        rewire = [gateOn](sp_app::GameServices& s) { s.parentalGate = gateOn; };
        boot();
        game().engine().journal().addObserver([this](const sp::JournalEntry& e) {
            if (e.kind == "gate") notes.push_back(e);
        });
    }
    // Looks the gate up afresh in the running scene and gives null when none is up. Don't keep the
    // pointer past a reply, which takes the gate down.
    ParentalGate* gate() {
        sp::Scene* s = game().runningScene();
        return s ? dynamic_cast<ParentalGate*>(s->getChildByName(ParentalGate::kName)) : nullptr;
    }
    RatePopup* popup() {
        sp::Scene* s = game().runningScene();
        return s ? dynamic_cast<RatePopup*>(s->getChildByName("RatePopup")) : nullptr;
    }
    void reply(Reply r) {
        ParentalGate* g = gate();
        // Ends only this function, not the test that called it; the failure is still recorded.
        ASSERT_NE(g, nullptr);
        const int right = g->question().answerIndex;
        switch (r) {
            case Reply::Right: tapOn(g->answerButton[right]); break;
            // The choice after the right one, wrapping round: with three choices and the right one
            // at 2, it taps 0.
            case Reply::Wrong: tapOn(g->answerButton[(right + 1) % ParentalGate::kChoiceCount]); break;
            case Reply::Close: tapOn(g->closeButton); break;
            case Reply::Back: back(); break;
        }
    }
    // Each case plays on the writable directory of the last: a rating given there is forgotten.
    void rateAgain() { game().store().setInt("isReviewCancle", 0); }
    // The rate popup up on the level map, through its own gate when the gate is on.
    void offerRatePopup() {
        // The map comes first, then the old rating is cleared, then the popup is asked for. With
        // the gate on, this passes a gate of its own and so leaves entries in notes.
        reachLevelMap();
        rateAgain();
        CommanBridge::getInstance()->showReviewPopUp();
        if (gate()) reply(Reply::Right);
        ASSERT_NE(popup(), nullptr);
    }
    // The functions call game() when they run, not when the list is made, so one list serves
    // although start boots a new game for every case.
    std::vector<WayOut> waysOut() {
        const auto anyUrl = [this] { return !game().urls().events().empty(); };
        return {
            {"home More", "more", [this] { reachHome(); }, [this] { tapOn(home()->moreButton); }, anyUrl},
            {"final view More", "more",
             [this] {
                 reachHome();
                 // Goes straight to the final view instead of playing the levels through to it.
                 sp_app::goToScene(Last_View::createScene(), sp_app::kFadeSeconds);
                 game().frame();
                 waitForScreen("Last_View");
                 after(1.6);  // the buttons have dropped in
             },
             [this] { tapOn(game().screen<Last_View>()->moreButton); }, anyUrl},
            {"rate popup offer", "rate",
             [this] {
                 reachLevelMap();
                 rateAgain();
             },
             [] { CommanBridge::getInstance()->showReviewPopUp(); }, [this] { return popup() != nullptr; }},
            {"Rate Now", "rate",
             [this] {
                 offerRatePopup();
                 // The fifth star leads to Rate Now; the second, used for Tell Us below, leads to
                 // the mail button.
                 tapOn(popup()->starButton[4]);
             },
             [this] { tapOn(popup()->rateButton); }, anyUrl},
            {"Tell Us", "mail",
             [this] {
                 offerRatePopup();
                 tapOn(popup()->starButton[1]);
             },
             [this] { tapOn(popup()->contactButton); }, anyUrl},
            {"share sheet", "share",
             [this] {
                 reachLevel();
                 tapOn(panel()->settingButton[0]);
                 after(0.9);  // the panel's buttons wake 0.8 s after it opened
             },
             [this] { tapOn(panel()->settingButton[3]); },
             [this] { return game().host().count("showLoadingBar") > 0; }},
        };
    }
    // The first field of a gate entry is its state: shown, failed or passed. A missing entry
    // throws and so fails the test.
    std::string noteState(size_t i) const { return std::get<std::string>(notes.at(i).fields.at(0).second.value); }

    std::vector<sp::JournalEntry> notes;
};

TEST_F(ParentalGateTest, OffEveryWayOutOpensAsBeforeAndNoGateIsAsked) {
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.name);
        start(false);
        way.reach();
        way.ask();
        // Looked at before any time passes, so a gate that came up and went again would not be
        // missed.
        EXPECT_EQ(gate(), nullptr);
        after(1.5);  // More on home opens 1.2 s after the tap
        EXPECT_TRUE(way.opened());
        EXPECT_TRUE(notes.empty());
    }
}

TEST_F(ParentalGateTest, OnNothingLeavesUntilTheRightAnswer) {
    for (const WayOut& way : waysOut()) {
        // Six ways out with three refusals make 18 runs, each on its own boot.
        for (Reply refusal : {Reply::Wrong, Reply::Close, Reply::Back}) {
            SCOPED_TRACE(std::string(way.name) + ", refused by " +
                         (refusal == Reply::Wrong ? "a wrong answer" : refusal == Reply::Close ? "close" : "back"));
            start(true);
            way.reach();
            // Drops the entries left by reach: Rate Now and Tell Us have already passed the gate
            // of the popup's offer, and would otherwise spoil the count of four below.
            notes.clear();
            way.ask();
            ASSERT_NE(gate(), nullptr);
            EXPECT_EQ(gate()->purpose(), way.purpose);
            // Longer than the 1.2 s that More on home takes to open, so a page on its way despite
            // the gate would have shown.
            after(2.0);
            EXPECT_FALSE(way.opened()) << "the gate is up";
            reply(refusal);
            EXPECT_EQ(gate(), nullptr) << "a refusal closes the gate";
            after(2.0);
            EXPECT_FALSE(way.opened()) << "nothing left the game";
            EXPECT_EQ(game().host().count("showExitPop"), 0) << "the back key was the gate's";

            // Asked again without a new reach: a refusal must leave the button working and the
            // screen where it was.
            way.ask();
            reply(Reply::Right);
            EXPECT_EQ(gate(), nullptr);
            after(1.5);
            EXPECT_TRUE(way.opened());
            // One refusal and one pass give two entries each. Closing the gate or pressing back is
            // logged as "failed", just like a wrong answer.
            ASSERT_EQ(notes.size(), 4u);
            EXPECT_EQ(noteState(0), "shown");
            EXPECT_EQ(noteState(1), "failed");
            EXPECT_EQ(noteState(2), "shown");
            EXPECT_EQ(noteState(3), "passed");
        }
    }
}

TEST_F(ParentalGateTest, WhileUpItTakesEveryTouchAndTheBackKey) {
    start(true);
    reachHome();
    tapOn(home()->moreButton);
    ASSERT_NE(gate(), nullptr);
    tapOn(home()->playButton);   // beneath the gate's backdrop
    tap({320, 100});             // on the backdrop, off the panel: nothing, the gate stays
    after(2.0);
    expectScreen("Main_Scrren");
    EXPECT_NE(gate(), nullptr);
    // The sound would tell of a tap that reached Play, even if the screen had not changed yet.
    EXPECT_EQ(soundCount("level_Btn.mp3"), 0);
    back();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(game().host().count("showExitPop"), 0);
    after(1.1);
    back();  // with the gate gone the home screen has its back key again
    EXPECT_EQ(game().host().count("showExitPop"), 1);
}

TEST_F(ParentalGateTest, TheJournalNamesTheQuestionAndTheAnswersAsShown) {
    start(true);
    reachHome();
    tapOn(home()->moreButton);
    ASSERT_NE(gate(), nullptr);
    // Copied from the gate itself, so the entry is checked against the sum on screen and not
    // against fixed numbers.
    const GateQuestion q = gate()->question();
    ASSERT_EQ(notes.size(), 1u);
    const auto& f = notes[0].fields;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[1].first, "for");
    EXPECT_EQ(std::get<std::string>(f[1].second.value), "more");
    EXPECT_EQ(f[2].first, "question");
    // Left number first: 3 and 7 are logged as "3x7".
    EXPECT_EQ(std::get<std::string>(f[2].second.value), std::to_string(q.left) + "x" + std::to_string(q.right));
    EXPECT_EQ(f[3].first, "choices");
    EXPECT_EQ(std::get<std::vector<int64_t>>(f[3].second.value),
              (std::vector<int64_t>{q.choices[0], q.choices[1], q.choices[2]}));
}

TEST_F(ParentalGateTest, OnWithNoGateWiredTheWayOutStaysShut) {
    rewire = [](sp_app::GameServices& s) {
        // The gate is asked for but there is nothing to show it; the way out must then stay shut
        // rather than open unguarded.
        s.parentalGate = true;
        s.showParentalGate = nullptr;
    };
    // Made before the boot, so it is already listening when the tap logs its message.
    sp::LogCapture log;
    boot();
    reachHome();
    tapOn(home()->moreButton);
    after(2.0);
    EXPECT_TRUE(game().urls().events().empty());
    EXPECT_TRUE(log.contains("Parental gate: none wired in"));
}

TEST(ParentalGateArt, WithoutItsImagesNoGateIsShownAndTheWayOutStaysShut) {
    // Stands outside the fixture, because booting the game would load the images that must be
    // missing here.
    sp::Engine engine;  // no textures: every image is missing
    sp::Scene* scene = sp::Scene::create();
    engine.director().runWithScene(scene);
    // The scene is running before show is called, so the missing picture is the one thing that
    // stops the gate.
    engine.director().step(1.0f / 60);
    sp::LogCapture log;
    bool passed = false;
    ParentalGate::show("share", [&] { passed = true; });
    EXPECT_EQ(scene->getChildByName(ParentalGate::kName), nullptr);
    EXPECT_TRUE(log.contains("Parental gate: Gate_Panel.png missing; the way out (share) stays shut"));
    EXPECT_FALSE(passed);
    EXPECT_EQ(engine.events().listenerCount(), 0u) << "nothing is left listening for a gate never shown";
    engine.director().end();
}

TEST(GateQuestion, TwoDigitsThreeDistinctAnswersOneRightFromTheSeed) {
    std::set<int> places, lefts;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        sp::Random random(seed);
        const GateQuestion q = GateQuestion::make(random);
        ASSERT_GE(q.left, 2);
        ASSERT_LE(q.left, 9);
        ASSERT_GE(q.right, 2);
        ASSERT_LE(q.right, 9);
        const std::set<int> distinct(q.choices.begin(), q.choices.end());
        ASSERT_EQ(distinct.size(), 3u);
        // Holds for every i only if the product stands at answerIndex and nowhere else, so this
        // checks the index and the single right answer together.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(q.choices[i] == q.left * q.right, i == q.answerIndex);
        places.insert(q.answerIndex);
        lefts.insert(q.left);
        // A fresh generator, as the first has moved on; the same seed must give the same choices.
        sp::Random again(seed);
        const GateQuestion same = GateQuestion::make(again);
        EXPECT_EQ(same.choices, q.choices);
    }
    EXPECT_EQ(places.size(), 3u) << "the right answer is not always in one place";
    // The left number runs from 2 to 9, which is 8 values, and 400 seeds must turn up every one.
    EXPECT_EQ(lefts.size(), 8u);
}

}  // namespace
