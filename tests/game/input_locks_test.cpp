// The menu screens' input locks, one table: each row makes its lock, then probes it a little before
// it ends (the touch is lost, not queued) and a little after (the same touch acts).
#include <functional>

#include "tests/game/game_harness.h"

namespace {

constexpr double kBeforeEnd = 0.1;  // s before the lock ends: the probe is lost
constexpr double kAfterEnd = 0.05;  // s after: it acts (three frames, past a lock timed from the lift)

class InputLockTest : public GameTest {
protected:
    struct Lock {
        const char* what;
        double seconds;
        std::function<void()> reach;   // to the screen, its input free
        std::function<double()> lock;  // the touch that locks; the time the lock runs from
        std::function<void()> probe;   // the touch that is lost, then acts
        std::function<int()> state;    // what the probe changes when it acts
    };

    sp::MenuItemImage* panelButton(int tag) { return panel()->settingButton[tag - 101]; }
    double now() { return game().time(); }
    // Taps now and gives the tap's time.
    double tapAt(const sp::Node* node) {
        const double t = now();
        tapOn(node);
        return t;
    }
    void openPanel() {
        reachLevel();
        tapOn(panelButton(101));
        after(0.85);
    }
};

TEST_F(InputLockTest, EachLockLosesTouchesUntilItsTimeIsUp) {
    const auto music = [] { return static_cast<int>(isMusicOn); };
    const auto level = [] { return Which_Level; };
    const Lock locks[] = {
        {"home: Sound is busy", 0.4, [&] { reachHome(); }, [&] { return tapAt(home()->soundButton); },
         [&] { tapOn(home()->soundButton); }, music},
        {"home: the title plays its sound", 2.6, [&] { reachHome(); }, [&] { return tapAt(home()->title); },
         [&] { tapOn(home()->soundButton); }, music},
        {"home: More waits for the developer page", 1.0, [&] { reachHome(); },
         [&] { return tapAt(home()->moreButton); }, [&] { tapOn(home()->soundButton); }, music},
        {"home: back asks for the exit dialog", 1.0, [&] { reachHome(); },
         [&] {
             const double t = now();
             back();
             return t;
         },
         [&] { back(); }, [&] { return game().host().count("showExitPop"); }},
        {"panel: its buttons after opening", 0.8, [&] { reachLevel(); }, [&] { return tapAt(panelButton(101)); },
         [&] { tapOn(panelButton(103)); }, music},
        {"panel: any button locks the three", 0.3, [&] { openPanel(); }, [&] { return tapAt(panelButton(103)); },
         [&] { tapOn(panelButton(103)); }, music},
        {"panel: closing locks the gear", 1.0, [&] { openPanel(); }, [&] { return tapAt(panelButton(101)); },
         [&] { tapOn(panelButton(101)); }, [&] { return panel()->panelState; }},
        {"level map: a card change", 0.5, [&] { reachLevelMap(); }, [&] { return tapAt(levelMap()->nextArrow); },
         [&] { tapOn(levelMap()->nextArrow); }, level},
        {"level map: after it opens", 1.5, [&] { reachHome(); },
         [&] {
             tapOn(home()->playButton);
             return waitForScreen("Level_Map");
         },
         [&] { tapOn(levelMap()->nextArrow); }, level},
    };
    for (const Lock& l : locks) {
        SCOPED_TRACE(l.what);
        boot();
        l.reach();
        const double from = l.lock();
        at(from + l.seconds - kBeforeEnd);
        int before = l.state();
        l.probe();
        EXPECT_EQ(l.state(), before) << "a touch " << kBeforeEnd << " s before the lock ends is lost";
        at(from + l.seconds + kAfterEnd);
        before = l.state();
        l.probe();
        EXPECT_NE(l.state(), before) << "a touch " << kAfterEnd << " s after the lock ends acts";
    }
}

}  // namespace
