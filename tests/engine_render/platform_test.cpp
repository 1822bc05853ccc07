// The platform's translation of window events into touches, keys and lifecycle callbacks.
#include "engine/core/director.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;
using OsEvent = Platform::OsEvent;
using Kind = OsEvent::Kind;

// Simulates window events and checks what comes out of the platform for them. Each event goes
// through send to the platform together with the engine's director. Touches and keys are recorded
// by listeners attached to the scene, and those tests step the director before they read the
// record. The background and foreground callbacks and the overlay switch are checked without a
// step. Window sizes are tested apart, without the fixture.
class PlatformEvents : public GlTest {
protected:
    void send(Kind kind, Vec2 window = {}, OsEvent::Key key = OsEvent::Key::Letter) {
        OsEvent e;
        e.kind = kind;
        e.window = window;
        e.key = key;
        platform().simulate(e, engine.director());
    }
};

TEST_F(PlatformEvents, MouseIsOneTouchInDesignCoordinates) {
    // A design canvas twice the window's size: window (10, 20) from the top is design (20, 1096).
    engine.director().setDesignResolutionSize(640, 1136);
    std::vector<std::pair<TouchPhase, Vec2>> seen;
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) { seen.push_back({TouchPhase::Began, t[0]->getLocation()}); };
    l->onTouchesMoved = [&](const std::vector<Touch*>& t, Event*) { seen.push_back({TouchPhase::Moved, t[0]->getLocation()}); };
    l->onTouchesEnded = [&](const std::vector<Touch*>& t, Event*) { seen.push_back({TouchPhase::Ended, t[0]->getLocation()}); };
    engine.events().addEventListenerWithSceneGraphPriority(l, scene);
    send(Kind::MouseMove, {5, 5});  // no button: no touch
    send(Kind::MouseDown, {10, 20});
    send(Kind::MouseMove, {30, 20});
    send(Kind::MouseUp, {30, 40});
    send(Kind::MouseUp, {30, 40});  // a second release is ignored
    engine.director().step(kDt);
    // Five events make three touches: the move before the press and the second release add
    // nothing.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, TouchPhase::Began);
    EXPECT_NEAR(seen[0].second.x, 20, 1e-3);
    EXPECT_NEAR(seen[0].second.y, 1136 - 40, 1e-3);
    EXPECT_EQ(seen[1].first, TouchPhase::Moved);
    // Window x 30 doubles to 60, as the design canvas is twice as wide as the window.
    EXPECT_NEAR(seen[1].second.x, 60, 1e-3);
    EXPECT_EQ(seen[2].first, TouchPhase::Ended);
    // Window y 40 doubles to 80 and is then measured from the bottom: 1136 - 80 = 1056.
    EXPECT_NEAR(seen[2].second.y, 1136 - 80, 1e-3);
}

TEST_F(PlatformEvents, EscapeBackspaceAndAndroidBackAreTheBackKeyAndF3TogglesTheOverlay) {
    std::vector<KeyCode> released;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](KeyCode key, Event*) { released.push_back(key); };
    engine.events().addEventListenerWithSceneGraphPriority(k, scene);
    // Letter goes through the same press and release but must add nothing, so four keys give three
    // Back releases.
    for (OsEvent::Key key : {OsEvent::Key::Escape, OsEvent::Key::Backspace, OsEvent::Key::AndroidBack,
                             OsEvent::Key::Letter}) {
        send(Kind::KeyDown, {}, key);
        send(Kind::KeyUp, {}, key);
    }
    engine.director().step(kDt);
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Back, KeyCode::Back}));
    // The test compares with the state it found, so it holds whether the overlay starts on or off.
    const bool before = platform().debugOverlay();
    send(Kind::KeyDown, {}, OsEvent::Key::F3);
    send(Kind::KeyUp, {}, OsEvent::Key::F3);
    // A press and its release together must switch the overlay once; a switch on both would bring
    // back the old state and fail here.
    EXPECT_NE(platform().debugOverlay(), before);
    draw();  // the overlay draws after the frame's statistics are taken
    platform().setDebugOverlay(before);
}

TEST_F(PlatformEvents, BackgroundAndForegroundAreReportedOncePerChange) {
    std::vector<std::string> calls;
    platform().onBackground = [&] { calls.push_back("background"); };
    platform().onForeground = [&] { calls.push_back("foreground"); };
    send(Kind::FocusLost);
    send(Kind::Minimized);  // already in the background
    send(Kind::Restored);
    // A second sign of the same return, which must not call onForeground again.
    send(Kind::FocusGained);
    send(Kind::Minimized);
    EXPECT_TRUE(platform().inBackground());
    // Focus alone ends the background state here, with no Restored event before it.
    send(Kind::FocusGained);
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    // Both callbacks hold a reference to the local calls, so they are dropped before it goes out
    // of scope.
    platform().onBackground = nullptr;
    platform().onForeground = nullptr;
}

TEST(PlatformWindow, SizesParseAndFitTheScreen) {
    struct Case { const char* text; bool ok; Size size; };
    const Case cases[] = {{"720x1280", true, {720, 1280}}, {"640x1136", true, {640, 1136}}, {"0x100", false, {}},
                          {"100", false, {}},             {"12x34x", false, {}},          {"-5x10", false, {}},
                          {"axb", false, {}}};
    for (const Case& c : cases) {
        Size s;
        EXPECT_EQ(Platform::parseWindowSize(c.text, s), c.ok) << c.text;
        // The size is compared just for texts that parse; what a refused text leaves in s is not
        // checked.
        if (c.ok) {
            EXPECT_EQ(s, c.size) << c.text;
        }
    }
    // Height is the tighter limit: 1000 / 1136 of 640 is 563.4, which becomes 563. The second
    // screen has room to spare, and the window is not enlarged to fill it.
    EXPECT_EQ(Platform::fitWindow({640, 1136}, {1920, 1000}), Size(563, 1000));
    EXPECT_EQ(Platform::fitWindow({640, 1136}, {3000, 3000}), Size(640, 1136));
}


TEST_F(PlatformEvents, AButtonHeldAsTheFocusGoesEndsItsTouchThenAndNotLater) {
    engine.director().setDesignResolutionSize(640, 1136);
    std::vector<TouchPhase> seen;
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { seen.push_back(TouchPhase::Began); };
    l->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { seen.push_back(TouchPhase::Ended); };
    // The three phases go into one list, so an Ended from the late release would show as an extra
    // entry after Cancelled.
    l->onTouchesCancelled = [&](const std::vector<Touch*>&, Event*) { seen.push_back(TouchPhase::Cancelled); };
    engine.events().addEventListenerWithSceneGraphPriority(l, scene);
    send(Kind::MouseDown, {10, 20});
    send(Kind::FocusLost);
    send(Kind::FocusGained);
    send(Kind::MouseUp, {10, 20});  // its release came while another window had the focus
    engine.director().step(kDt);
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));
}
