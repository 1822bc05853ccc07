// Image buttons in a menu, scroll views and the message dialog, driven by touches.
#include "engine/core/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/dialog_message_box.h"
#include "engine/widgets/message_dialog.h"
#include "engine/widgets/scroll_view.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

// Drives menus, scroll views and message dialogs with injected touches, then checks widget state,
// callback counts and rendered pixels. Touches go through touch(), which advances the director by
// one frame, so an expectation reads the state after that frame. listenOnScene() puts a listener
// on the scene itself, and sceneTouches then tells whether a widget kept a press or let it pass.
// The label test at the end stands apart and uses no fixture.
class Widgets : public GlTest {
protected:
    void touch(TouchPhase phase, Vec2 p) {
        engine.director().injectTouch(phase, 0, p);
        engine.director().step(kDt);
    }
    // Press and release land in separate frames at the same point, with no move between them.
    void tap(Vec2 p) {
        touch(TouchPhase::Began, p);
        touch(TouchPhase::Ended, p);
    }
    // Counts the touches that reach the scene's own listener.
    int sceneTouches = 0;
    // The scene's listener comes after those of the widgets in front of it, so a press that a
    // widget swallows leaves the count unchanged. Only presses are counted; moves and releases
    // have no handler here.
    void listenOnScene() {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { ++sceneTouches; };
        engine.events().addEventListenerWithSceneGraphPriority(l, scene);
    }
};

TEST_F(Widgets, MenuTracksATouchFromPressToRelease) {
    const std::string normal = image("n.png", sptest::solidImage(80, 40, {0, 0, 255, 255}));
    const std::string pressed = image("p.png", sptest::solidImage(80, 40, {255, 0, 0, 255}));
    int clicks = 0;
    auto* button = MenuItemImage::create(normal, pressed, [&](Ref*) { ++clicks; });
    button->setPosition(160, 100);  // x 120..200, y 80..120
    scene->addChild(Menu::createWithItems({button}));
    listenOnScene();
    engine.director().step(kDt);

    struct Case { const char* what; Vec2 down, up; int clicks, sceneTouches; };
    // The last two numbers are the expected clicks and the presses that reach the scene. A press
    // on the button is swallowed even when the release misses it, hence 0 and 0 in the second row.
    // A press that starts outside belongs to the scene and cannot become a click by ending on the
    // button.
    const Case cases[] = {
        {"tap inside", {160, 100}, {160, 100}, 1, 0},
        {"press inside, release outside", {160, 100}, {260, 100}, 0, 0},
        {"press outside", {20, 20}, {160, 100}, 0, 1},
        {"edge counts", {120, 80}, {200, 120}, 1, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        sceneTouches = 0;
        touch(TouchPhase::Began, c.down);
        // True for "tap inside" alone: the second row sums to 0, and the last two do not press at
        // the centre. The pressed look is therefore checked once.
        if (c.clicks + c.sceneTouches == 1 && c.down == Vec2(160, 100)) {
            EXPECT_TRUE(button->isSelected()) << c.what;
            EXPECT_TRUE(Near(pixel(draw(), 160, 100), {255, 0, 0, 255})) << c.what;
        }
        // The move carries the finger to the release point first, as a real drag would, so the
        // menu can follow it off the button.
        touch(TouchPhase::Moved, c.up);
        touch(TouchPhase::Ended, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(sceneTouches, c.sceneTouches) << c.what;
        EXPECT_FALSE(button->isSelected()) << c.what;
    }
    EXPECT_TRUE(Near(pixel(draw(), 160, 100), {0, 0, 255, 255}));

    // Three ways to make the button untouchable: disabled, scaled to nothing, or under a hidden
    // parent. Each is undone before the next, so each tap meets a single cause, and one count of 0
    // at the end covers all three.
    clicks = 0;
    button->setEnabled(false);
    tap({160, 100});
    button->setEnabled(true);
    button->setScale(0);
    tap({160, 100});
    button->setScale(1);
    button->getParent()->setVisible(false);
    tap({160, 100});
    EXPECT_EQ(clicks, 0);
}

// The callback detaches the menu while that menu is still handling the release, so the touch
// dispatch has to cope with its own node leaving the tree.
TEST_F(Widgets, AButtonMayRemoveItsMenuFromItsCallback) {
    auto* menu = Menu::create();
    auto* button = MenuItemImage::create(image("b.png", sptest::solidImage(40, 40, {9, 9, 9, 255})), "",
                                         [&](Ref*) { menu->removeFromParent(); });
    button->setPosition(50, 50);
    menu->addChild(button);
    scene->addChild(menu);
    engine.director().step(kDt);
    tap({50, 50});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Widgets, ScrollViewClipsItsContentToTheView) {
    auto* view = ScrollView::create({100, 50});
    view->setContentSize({300, 50});
    // The red layer is three times as wide as the view. Unclipped it would cover x 40..340, so the
    // probes at x 142 and 250 would come out red.
    view->addChild(LayerColor::create({255, 0, 0, 255}, 300, 50));
    view->setPosition(40, 60);  // view: x 40..140, y 60..110
    scene->addChild(view);
    const Image frame = draw();
    // These two probes lie two points inside opposite corners of the view, so a clip rectangle
    // that is shifted or too small fails here.
    EXPECT_TRUE(Near(pixel(frame, 42, 62), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 138, 108), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 142, 80), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 250, 80), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 80, 112), {0, 0, 0, 255}));
}

TEST_F(Widgets, ScrollViewOffsetsAreClampedAndAnimated) {
    auto* view = ScrollView::create({100, 50});
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setContentSize({300, 50});
    scene->addChild(view);
    // The lower bound is view size minus content size: 100 - 300 = -200 across, and 50 - 50 = 0 in
    // height.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-200, 0));
    struct Case { Vec2 asked, got; };
    // In order: within range, past the far end, past the near end, and a vertical part that is
    // dropped because the view scrolls horizontally.
    const Case cases[] = {{{-50, 0}, {-50, 0}}, {{-500, 0}, {-200, 0}}, {{30, 0}, {0, 0}}, {{-10, -40}, {-10, 0}}};
    for (const Case& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got) << c.asked.x << "," << c.asked.y;
    }
    view->setContentOffset({-200, 0});
    view->setContentOffsetInDuration({0, 0}, 1.0f);
    until(0.5);
    // The way from -200 to 0 in one second passes -100 at half time. The tolerance of 4 points
    // equals 0.02 seconds of travel, which leaves room for frame steps.
    EXPECT_NEAR(view->getContentOffset().x, -100, 4);
    until(1.1);
    // Once the duration is over the offset must equal the target exactly, without a rounding
    // remainder.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(Widgets, DraggingScrollsAlongItsDirectionAndTheSceneStillSeesTheTouch) {
    auto* view = ScrollView::create({100, 50});
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setContentSize({300, 50});
    view->setPosition(40, 60);
    scene->addChild(view);
    listenOnScene();
    engine.director().step(kDt);
    touch(TouchPhase::Began, {100, 80});
    touch(TouchPhase::Moved, {70, 90});
    EXPECT_TRUE(view->isDragging());
    // The finger went 30 left and 10 up; only the horizontal part moves the content.
    EXPECT_EQ(view->getContentOffset(), Vec2(-30, 0));
    touch(TouchPhase::Moved, {-400, 90});  // far past the end: clamped
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
    touch(TouchPhase::Ended, {-400, 90});
    EXPECT_FALSE(view->isDragging());
    // Unlike a menu button, the scroll view does not swallow the press, so the scene counts it
    // even though it became a drag.
    EXPECT_EQ(sceneTouches, 1);

    touch(TouchPhase::Began, {200, 80});  // outside the view
    touch(TouchPhase::Moved, {250, 80});
    touch(TouchPhase::Ended, {250, 80});
    // Had the view taken this touch, the 50 points to the right would have moved the offset to
    // -150.
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
}

TEST_F(Widgets, MessageDialogShowsTitleAndTextAndTakesEveryTouchUntilOk) {
    int closed = 0;
    scene->addChild(LayerColor::create({0, 0, 255, 255}, sptest::kWidth, sptest::kHeight));
    auto* under = MenuItemImage::create(image("u.png", sptest::solidImage(300, 500, {0, 0, 255, 255})), "");
    int underClicks = 0;
    under->setCallback([&](Ref*) { ++underClicks; });
    // The button spans x 10..310 and y 34..534, so the later tap at (160, 500) would click it if
    // the dialog let touches through.
    under->setPosition(160, 284);
    scene->addChild(Menu::createWithItems({under}));
    MessageDialog* d = MessageDialog::show(scene, "No Ads To Display", "Please Try After Sometime", [&] { ++closed; });
    ASSERT_NE(d, nullptr);
    RefPtr<MessageDialog> keep(d);  // to look at it after it closed
    EXPECT_EQ(d->title(), "No Ads To Display");
    engine.director().step(kDt);
    const Image frame = draw();
    // Dimmed blue outside the panel, the panel's light colour inside it.
    EXPECT_TRUE(Near(pixel(frame, 5, 5), {0, 0, 105, 255}, 4));
    EXPECT_GT(pixel(frame, 160, 284).r, 200);

    tap({160, 500});  // on the dimmed screen: nothing under it reacts
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(closed, 0);
    // The rectangle comes from the dialog, so the test does not depend on the panel's layout.
    const Rect ok = d->buttonRect();
    tap({ok.midX(), ok.midY()});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(Widgets, DesktopMessageBoxOpensTheDialogOverTheRunningScene) {
    DialogMessageBox box(engine);
    std::vector<std::string> seen;
    box.addObserver([&](const MessageEvent& m) { seen.push_back(m.title); });
    box.showMessage("No Ads To Display", "Please Try After Sometime");
    MessageDialog* shown = nullptr;
    // Looks through direct children only, so the dialog has to be attached to the running scene
    // itself.
    for (Node* n : scene->getChildren())
        if (auto* d = dynamic_cast<MessageDialog*>(n)) shown = d;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "Please Try After Sometime");
    // Observers are told once per message, in addition to the dialog being shown.
    EXPECT_EQ(seen, (std::vector<std::string>{"No Ads To Display"}));
}

TEST(Label, WrapKeepsLinesWithinTheWidth) {
    Engine engine;
    const std::string text = "Please Try After Sometime, the ads will be back";
    // Wrapping and the label use the same size, 20; otherwise the measured width would say nothing
    // about the limit of 150.
    const std::string wrapped = Label::wrap(text, 20, 150);
    EXPECT_NE(wrapped.find('\n'), std::string::npos);
    auto* label = Label::create(wrapped, 20);
    EXPECT_LE(label->getContentSize().width, 150);
    EXPECT_GT(label->getContentSize().height, 2 * 20);
    EXPECT_EQ(Label::wrap("", 20, 150), "");
}
