// The item tray: its scroll view along one axis, the far-end start and glide, and the tap-to-pick rule.
#include "app/item_tray.h"

#include "kit_fixture.h"

namespace {

// The touch layer sits away from the world origin and the tray's parent elsewhere again, so every
// conversion between the three spaces shows in the results.
constexpr sp::Vec2 kLayerAt{-20, 30};
constexpr sp::Vec2 kParentAt{100, 200};
constexpr sp::Vec2 kViewAt{40, 60};
constexpr sp::Size kViewSize{300, 100};
constexpr int kItems = 6;
constexpr float kItemSide = 80;
constexpr float kItemPitch = 100;  // item i's centre at (50 + 100 i, 50) in the content
constexpr float kScrolled = -150;  // the content offset of the pick cases

class ItemTrayTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        layer->setPosition(kLayerAt);
        parent = sp::Node::create();
        parent->setPosition(kParentAt);
        scene->addChild(parent);
        tray = sp_app::ItemTray::create(parent, sp_app::ItemTray::Axis::Horizontal, kViewSize);
        tray.view()->setPosition(kViewAt);
        for (int i = 0; i < kItems; ++i) {
            sp::Node* item = sp::Node::create();
            item->setContentSize({kItemSide, kItemSide});
            item->setAnchorPoint({0.5f, 0.5f});
            item->setPosition(50 + kItemPitch * static_cast<float>(i), 50);
            tray.add(item);
        }
        tray.setContentLength(kItemPitch * kItems, kViewSize.height);
    }
    // A point of the content (item space) as the touch layer sees it, with the content at `offset`.
    static sp::Vec2 inLayer(sp::Vec2 content, float offset) {
        return content + sp::Vec2(offset, 0) + kViewAt + kParentAt - kLayerAt;
    }
    sp::Node* parent = nullptr;
    sp_app::ItemTray tray;
};

TEST_F(ItemTrayTest, ATapPicksTheItemUnderTheFingerInTheVisibleWindowOnly) {
    tray.view()->setContentOffset({kScrolled, 0});
    const sp::Vec2 item2 = inLayer({250, 50}, kScrolled);  // window x 100: item 2 shows at its middle
    const sp::Vec2 windowRight = inLayer({0, 50}, 0) + sp::Vec2(kViewSize.width, 0);
    struct Case {
        const char* what;
        sp::Vec2 began, ended;
        int picked;
        bool inWindow;  // a tap the tray answers for, picked or not
    };
    const Case cases[] = {
        {"a still finger", item2, item2, 2, true},
        {"moved just under the slop", item2, item2 + sp::Vec2(9.9f, 0), 2, true},
        {"moved the slop: a drag", item2, item2 + sp::Vec2(sp_app::kTapSlop, 0), -1, false},
        {"moved the slop across the axis", item2, item2 + sp::Vec2(0, sp_app::kTapSlop), -1, false},
        {"the content offset is taken off: unscrolled, item 0 would be here", inLayer({20, 50}, 0),
         inLayer({20, 50}, 0), 1, true},
        {"on the window's right edge: item 4, half shown", windowRight, windowRight, 4, true},
        {"just past the window: item 4 is there but hidden", windowRight + sp::Vec2(1, 0),
         windowRight + sp::Vec2(1, 0), -1, false},
        {"between two items", inLayer({300, 50}, kScrolled), inLayer({300, 50}, kScrolled), -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tray.pick(layer, c.began, c.ended), c.picked) << c.what;
        EXPECT_EQ(tray.tapsWindow(layer, c.began, c.ended), c.inWindow) << c.what;
    }
}

TEST_F(ItemTrayTest, AnItemTheFilterRefusesIsNotPicked) {
    const sp::Vec2 item1 = inLayer({150, 50}, 0);
    std::vector<int> asked;
    auto usedUp = [&](int index) {
        asked.push_back(index);
        return index != 1;
    };
    EXPECT_EQ(tray.pick(layer, item1, item1, usedUp), -1);
    EXPECT_EQ(asked, std::vector<int>{1}) << "only items under the finger are asked about";
    EXPECT_EQ(tray.pick(layer, item1, item1), 1);
}

TEST_F(ItemTrayTest, AVerticalTrayStartsAtItsFarEndAndGlidesBack) {
    sp_app::ItemTray column = sp_app::ItemTray::create(parent, sp_app::ItemTray::Axis::Vertical, {100, 300});
    column.setContentLength(900, 100);
    EXPECT_EQ(column.view()->getContentSize(), sp::Size(100, 900));
    EXPECT_EQ(column.view()->getDirection(), sp::ScrollView::Direction::Vertical);
    column.showFarEnd();
    EXPECT_EQ(column.view()->getContentOffset(), sp::Vec2(0, -600));
    const double t0 = now();
    column.glideToStart(0.5f);
    until(t0 + 0.25);
    EXPECT_GT(column.view()->getContentOffset().y, -600);
    EXPECT_LT(column.view()->getContentOffset().y, 0);
    until(t0 + 0.55);
    EXPECT_EQ(column.view()->getContentOffset(), sp::Vec2(0, 0));

    tray.showFarEnd();
    EXPECT_EQ(tray.view()->getContentOffset(), sp::Vec2(kViewSize.width - kItemPitch * kItems, 0));
}

}  // namespace
