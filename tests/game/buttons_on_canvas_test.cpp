// Every button the scenes place shows wholly on the 640 x 1136 canvas once it has come to rest: what
// its generated image draws (its inked pixels, as placed, scaled and flipped), on the home screen, the
// level map, the five levels with their settings panel open, the final view and the rate popup. (The
// spa's arrow image keeps a transparent margin: it is the spa's probe too, whose size is its reach.)
// With a banner already showing when each of these scenes opens, every button lies above its strip.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/decoration_scene.h"
#include "activities/makeup_up.h"
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "bridge/host_natives.h"
#include "screens/last_view.h"
#include "screens/rate_popup.h"
#include "tests/game/game_harness.h"
#include "tests/resources/manifest_reader.h"

namespace {

constexpr sp::Rect kCanvas{0, 0, 640, 1136};

constexpr int kInked = 16;  // an alpha this high shows
constexpr float kBannerPixels = 100;  // the headless window is 640 x 1136 pixels: design units

struct Button {
    std::string what;
    sp::Rect box;  // on the canvas
};

// The rectangle of a button's image that its pixels ink, in the node's own space (image pixels, y up).
sp::Rect inkedRect(const sp::Node* n) {
    const auto* item = dynamic_cast<const sp::MenuItemImage*>(n);
    const auto* sprite = item ? item->getNormalImage() : dynamic_cast<const sp::Sprite*>(n);
    if (!sprite) return {};
    const sp::test::PngImage im = sp::test::PngImage::load(sprite->getTextureFile());
    if (!im.ok()) return {};
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.alphaAtPixel(x, y) >= kInked) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Rows run down in the file; the sprite's space runs up. A menu item's image fills the item.
    return sp::Rect(float(x0), float(im.height() - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1));
}

// What the button inks, in its parent's space (the parent's own transform left out).
sp::Rect inkedInParent(const sp::Node* n) { return n->getNodeToParentTransform().applyToRect(inkedRect(n)); }

// What the button inks, on the canvas.
sp::Rect onCanvas(const sp::Node* n) {
    const sp::Rect r = inkedInParent(n);
    return n->getParent() ? n->getParent()->getNodeToWorldTransform().applyToRect(r) : r;
}

class ButtonsOnCanvasTest : public GameTest {
protected:
    // A button's box on the canvas as it is now, through every transform above it.
    void add(const std::string& what, const sp::Node* n) {
        ASSERT_NE(n, nullptr) << what;
        buttons.push_back({what, onCanvas(n)});
    }
    // A box in the running scene's space (a closed popup's button as it lies once the popup opens).
    void add(const std::string& what, sp::Rect box) {
        buttons.push_back({what, game().runningScene()->getNodeToWorldTransform().applyToRect(box)});
    }

    // A new launch, with the host's banner on screen from its first frame when `bannerUp`: every
    // scene after the splash then opens under it.
    void launch() {
        boot();
        if (!bannerUp) return;
        ASSERT_TRUE(sp_bridge::callHostNative("resetviewscale", std::to_string(kBannerPixels)));
        game().frame();
        ASSERT_LT(game().store().getFloat(sp_app::key::kAdScaleRatio), 1.0f);
    }
    // Launches with every level open and starts `level` from its card.
    void enterLevel(int level) {
        launch();
        for (int n = 2; n <= sp_app::kLevelCount; ++n) game().store().setBool(sp_app::levelInfoKey(n), true);
        Which_Level = level;
        reachLevel();
        after(2.0);  // trays, panels and bars in place
    }
    // The settings panel's gear, and its three buttons slid out.
    void addSettingsPanel(const std::string& scene) {
        SettingPanel* p = panel();
        ASSERT_NE(p, nullptr) << scene;
        add(scene + ": settings gear", p->settingButton[0]);
        tapOn(p->settingButton[0]);
        after(0.9);
        for (int i = 1; i < 4; ++i) add(scene + ": settings button " + std::to_string(i + 1), p->settingButton[size_t(i)]);
    }

    // Opens every scene in turn and notes where each of its buttons lies at rest.
    void visitEveryScene();

    bool bannerUp = false;
    std::vector<Button> buttons;
};

void ButtonsOnCanvasTest::visitEveryScene() {
    launch();
    reachHome();
    after(1.0);
    add("home: Play", home()->playButton);
    add("home: More", home()->moreButton);
    add("home: Sound", home()->soundButton);

    tapOn(home()->playButton);
    after(1.0 + 0.5 + 1.6);
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    add("level map: Next", levelMap()->nextArrow);
    add("level map: Previous", levelMap()->previousArrow);
    add("level map: Home", levelMap()->homeButton);
    add("level map: card", levelMap()->cards[size_t(Which_Level)]);

    RatePopup* rate = RatePopup::create();
    game().runningScene()->addChild(rate, 5000);
    after(2.0);
    add("rate popup: close", rate->closeButton);
    for (int i = 0; i < RatePopup::kStarCount; ++i) add("rate popup: star " + std::to_string(i + 1), rate->starButton[i]);
    // The two action buttons show once a star is chosen: few stars offer Contact, many Rate.
    tapOn(rate->starButton[1]);
    after(1.0);
    add("rate popup: Contact", rate->contactButton);
    tapOn(rate->starButton[4]);
    after(1.0);
    add("rate popup: Rate", rate->rateButton);

    enterLevel(1);
    spa_View* spa = game().screen<spa_View>();
    ASSERT_NE(spa, nullptr);
    add("spa: Next", spa->nextArrow);
    add("spa: Previous", spa->prevArrow);
    add("spa: Done", spa->doneButton);
    // Each page's icons as they lie when their page is shown: the strip then sits under the canvas.
    for (int n = 1; n <= sp_spa::kToolCount; ++n) {
        sp::Rect box = inkedInParent(spa->toolIcon[size_t(n)]);
        box.origin.y += spa->panelPage[size_t(sp_spa::kTools[n].page)]->getPositionY();
        add("spa: tool icon " + std::to_string(n), box);
    }
    addSettingsPanel("spa");

    enterLevel(2);
    Makup_up* makeup = game().screen<Makup_up>();
    ASSERT_NE(makeup, nullptr);
    // The popup's layer sits at the origin at scale 1 when open: its children's boxes are scene boxes.
    for (int k = 1; k <= sp_makeup::kCategoryCount; ++k)
        add("makeup: category button " + std::to_string(k), inkedInParent(makeup->categoryButton[size_t(k)]));
    add("makeup: close", inkedInParent(makeup->zoom.closeButton));
    add("makeup: Done", makeup->doneButton.sprite());
    addSettingsPanel("makeup");

    for (int level = 3; level <= 5; ++level) {
        enterLevel(level);
        sp_decor::DecorationScene* decor = game().screen<sp_decor::DecorationScene>();
        ASSERT_NE(decor, nullptr) << level;
        const std::string scene = levelScreen(level);
        for (int i = 0; i < decor->content().categoryCount; ++i)
            add(scene + ": category button " + std::to_string(i + 1), decor->categoryButtons[size_t(i)]);
        add(scene + ": Done", decor->done.sprite());
        addSettingsPanel(scene);
    }

    sp_app::goToScene(Last_View::createScene(), sp_app::kFadeSeconds);
    game().frame();
    waitForScreen("Last_View");
    after(2.0);  // the buttons have dropped in
    Last_View* view = game().screen<Last_View>();
    ASSERT_NE(view, nullptr);
    add("final view: Home", view->homeButton);
    add("final view: More", view->moreButton);
}

TEST_F(ButtonsOnCanvasTest, EveryPlacedButtonOfEveryScene) {
    visitEveryScene();
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.what);
        EXPECT_GT(b.box.size.width, 0);
        EXPECT_GE(b.box.minX(), kCanvas.minX());
        EXPECT_GE(b.box.minY(), kCanvas.minY());
        EXPECT_LE(b.box.maxX(), kCanvas.maxX());
        EXPECT_LE(b.box.maxY(), kCanvas.maxY());
    }
}

// The banner shows before the home screen opens, and before the level map, the levels and the final
// view: each of them starts shrunk clear of the strip, not only once a new banner height comes.
TEST_F(ButtonsOnCanvasTest, EveryButtonOfASceneOpenedUnderABannerLiesAboveItsStrip) {
    bannerUp = true;
    visitEveryScene();
    ASSERT_FALSE(buttons.empty());
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.what);
        EXPECT_GT(b.box.size.width, 0);
        EXPECT_GE(b.box.minY(), kBannerPixels - 1e-3f);
        EXPECT_LE(b.box.maxY(), kCanvas.maxY());
    }
}

}  // namespace
