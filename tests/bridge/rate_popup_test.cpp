// The rate popup over the game's generated images: layout, the star rules and its three buttons.
#include "screens/rate_popup.h"

#include <map>

#include "bridge/comman_bridge.h"
#include "sugarplum_build_settings.h"
#include "tests/bridge/bridge_fixture.h"

namespace {

// Keeps the alpha each texture was last drawn with.
struct AlphaByTexture final : sp::Renderer {
    // Keyed by texture id. A later quad with the same texture replaces the earlier value.
    std::map<uint32_t, uint32_t> alpha;
    // The top byte of a vertex colour is its alpha. The first corner stands for the whole quad.
    void submit(const sp::QuadCommand& q) override { alpha[q.texture] = q.v[0].rgba >> 24; }
    void pushClip(const sp::Rect&) override {}
    void popClip() override {}
};

class RatePopupTest : public BridgeTest {
protected:
    RatePopupTest() {
        // The factory has to be set before the popup is asked for, because showReviewPopUp gets
        // its node from it. The bridge then puts the node into the scene, where it is found by
        // name.
        CommanBridge::setReviewPopupFactory([]() -> sp::Node* { return RatePopup::create(); });
        CommanBridge::getInstance()->showReviewPopUp();
        // Null if the child is missing or of another type; the first test asserts that it is not.
        popup = dynamic_cast<RatePopup*>(scene->getChildByName("RatePopup"));
        frames(1);
    }
    // The factory is set through a static function and would otherwise stay in place for later
    // tests.
    ~RatePopupTest() override { CommanBridge::setReviewPopupFactory(nullptr); }

    // A frame runs after each phase, so the press has been handled before the release arrives.
    // Both happen at the same point, as in a tap without a drag.
    void tapAt(sp::Vec2 world) {
        engine.director().injectTouch(sp::TouchPhase::Began, 0, world);
        frames(1);
        engine.director().injectTouch(sp::TouchPhase::Ended, 0, world);
        frames(1);
    }
    // Taps the middle of a node's box, wherever it is on screen.
    void tap(const sp::Node* node) {
        // The bounding box is in the parent's coordinates, so it is the parent that converts its
        // middle to world space.
        const sp::Rect box = node->getBoundingBox();
        tapAt(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }
    // Stars are numbered from 1, the array from 0.
    void tapStar(int i) { tap(popup->starButton[i - 1]); }
    int filled() const {
        int n = 0;
        for (const sp::Sprite* f : popup->starFill) n += f->isVisible();
        return n;
    }
    // The action buttons are hidden by a scale of 0 and not by the visible flag, so the scale is
    // what tells whether one is offered.
    bool contactShown() const { return popup->contactButton->getScaleX() > 0; }
    bool rateShown() const { return popup->rateButton->getScaleX() > 0; }
    int taps() const {
        int n = 0;
        for (const sp::AudioEvent& e : audio.eventsOf(sp::AudioOp::PlayEffect)) n += e.file == "tap button.mp3";
        return n;
    }

    RatePopup* popup = nullptr;
};

TEST_F(RatePopupTest, ItLaysItselfOverTheSceneWithNoStarChosen) {
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(isReviewRunning);
    EXPECT_EQ(popup->getLocalZOrder(), 5000);
    // The middle of the 640 by 1136 canvas.
    EXPECT_EQ(popup->dimBackground->getPosition(), (sp::Vec2{320, 568}));
    EXPECT_EQ(popup->dimBackground->getNormalImage()->getOpacity(), 150);
    EXPECT_EQ(popup->dimBackground->getSelectedImage()->getOpacity(), 150);
    EXPECT_FALSE(popup->dimBackground->isEnabled());
    EXPECT_EQ(popup->backPanel->getParent(), popup->dimBackground);
    AlphaByTexture drawn;
    // Draws the whole scene into the recorder at full opacity, so an alpha below 255 comes from
    // the nodes themselves. The panel is a child of the dimmed backdrop and must not inherit its
    // 150.
    scene->visit(drawn, sp::Affine::identity(), 255);
    EXPECT_EQ(drawn.alpha[textures.frame("RP_BG.png")->texture], 150u);
    EXPECT_EQ(drawn.alpha[textures.frame("RP_Back_Panel.png")->texture], 255u) << "only the backdrop is dimmed";
    EXPECT_EQ(drawn.alpha[textures.frame("RP_Star_Off.png")->texture], 255u);
    const sp::Size panel = popup->backPanel->getContentSize();
    ASSERT_GT(panel.width, 0) << "RP_Back_Panel.png is among the generated images";
    EXPECT_EQ(popup->title->getPosition(), (sp::Vec2{panel.width / 2, 0.83f * panel.height}));
    EXPECT_EQ(popup->closeButton->getPosition(), (sp::Vec2{537, 368}));
    for (int i = 1; i <= RatePopup::kStarCount; ++i) {
        SCOPED_TRACE(i);
        sp::Node* star = popup->backPanel->getChildByTag(RatePopup::kStarTagBase + i);
        ASSERT_EQ(star, popup->starButton[i - 1]);
        // Stars stand 99 apart from 93 on: 93, 192, 291, 390 and 489.
        EXPECT_FLOAT_EQ(star->getPositionX(), 93.0f + 99.0f * static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(star->getPositionY(), 0.55f * panel.height);
        EXPECT_FALSE(popup->starFill[i - 1]->isVisible());
        EXPECT_FLOAT_EQ(popup->starFill[i - 1]->getPositionY(), 0.49f * star->getContentSize().height);
    }
    EXPECT_EQ(popup->backPanel->getChildByTag(RatePopup::kContactTag), popup->contactButton);
    EXPECT_EQ(popup->backPanel->getChildByTag(RatePopup::kRateTag), popup->rateButton);
    EXPECT_FALSE(contactShown());
    EXPECT_FALSE(rateShown());
    EXPECT_EQ(popup->starRating, 0);
}

TEST_F(RatePopupTest, StarsChooseTheRatingAndWhichButtonIsOffered) {
    // Up to three stars offer the contact button, four or five the rate button, never both. The
    // second tap on star 2 shows that a chosen star does not toggle off, and 5 followed by 1 that
    // the fill also shrinks.
    struct Step {
        int star;
        int rating, filled;
        bool contact, rate;
    } steps[] = {
        {3, 3, 3, true, false},  {4, 4, 4, false, true}, {2, 2, 2, true, false},
        {2, 2, 2, true, false},  {5, 5, 5, false, true}, {1, 1, 1, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.star);
        tapStar(s.star);
        EXPECT_EQ(popup->starRating, s.rating);
        EXPECT_EQ(filled(), s.filled);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->starFill[i]->isVisible(), i < s.star);
        EXPECT_EQ(contactShown(), s.contact);
        EXPECT_EQ(rateShown(), s.rate);
    }
    EXPECT_EQ(taps(), 0) << "a star plays no sound";
}

TEST_F(RatePopupTest, TapsBesideThePanelsElementsAndOnHiddenButtonsDoNothing) {
    // Takes the position and not the bounding box, because a button scaled to 0 has an empty box.
    const sp::Vec2 actionButton =
        popup->backPanel->convertToWorldSpace(popup->contactButton->getPosition());
    tapAt(actionButton);  // neither action button is shown yet
    tapAt({20, 20});       // the backdrop
    tapAt(popup->backPanel->convertToWorldSpace({10, 10}));  // the panel's corner
    EXPECT_EQ(taps(), 0);
    EXPECT_TRUE(urls.events().empty());
    EXPECT_EQ(popup->starRating, 0);
    EXPECT_NE(scene->getChildByName("RatePopup"), nullptr);
}

TEST_F(RatePopupTest, FiveStarsAndRateOpenTheStorePageAndCloseThePopupForGood) {
    tapStar(5);
    tap(popup->rateButton);
    EXPECT_EQ(taps(), 1);
    ASSERT_EQ(urls.events().size(), 1u);
    EXPECT_EQ(urls.events()[0].url, sp::build::kStoreUrl);
    EXPECT_EQ(scene->getChildByName("RatePopup"), nullptr);
    // This stored mark is what keeps the popup from coming back. The running flag is separate and
    // clears only after a short delay.
    EXPECT_EQ(store.getInt("isReviewCancle"), 1);
    seconds(0.35);
    EXPECT_FALSE(isReviewRunning);
    CommanBridge::getInstance()->showReviewPopUp();
    EXPECT_EQ(scene->getChildByName("RatePopup"), nullptr) << "never offered again";
}

TEST_F(RatePopupTest, ContactWhileItsFeedbackRunsIsIgnoredAndAFailedOpenKeepsThePopup) {
    // Makes each attempt to open an address fail. One accepted tap then leaves two events, and the
    // popup stays open for the next tap.
    urls.setAnswer(false);
    tapStar(2);
    tap(popup->contactButton);
    EXPECT_EQ(urls.events().size(), 2u) << "the mail, then the store page";
    EXPECT_EQ(popup->contactButton->getNumberOfRunningActions(), 1);
    tap(popup->contactButton);
    EXPECT_EQ(urls.events().size(), 2u) << "a second tap during the 0.6 s feedback is ignored";
    seconds(0.6);
    // The feedback must end at exactly the full scale; otherwise repeated taps would change the
    // button's size.
    EXPECT_EQ(popup->contactButton->getScaleX(), 1.0f);
    tap(popup->contactButton);
    EXPECT_EQ(urls.events().size(), 4u);
    // Three taps but two sounds: the ignored tap is silent as well.
    EXPECT_EQ(taps(), 2);
    EXPECT_EQ(store.getInt("isReviewCancle"), 0);
    EXPECT_TRUE(isReviewRunning);
}

TEST_F(RatePopupTest, AStarChosenDuringTheFeedbackKeepsTheOtherButtonHidden) {
    urls.setAnswer(false);
    tapStar(4);
    tap(popup->rateButton);
    // The popup is still there because opening failed, so the rating can drop to 2 while the rate
    // button's feedback is running. That hides the rate button in the middle of its action.
    tapStar(2);
    seconds(0.7);
    EXPECT_FALSE(rateShown()) << "the feedback does not scale it back into view";
    EXPECT_TRUE(contactShown());
}

TEST_F(RatePopupTest, CloseRemovesItAndTheFlagClearsLater) {
    tap(popup->closeButton);
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(scene->getChildByName("RatePopup"), nullptr);
    // The flag outlives the popup by a moment, so code that asks whether a review is running still
    // hears yes right after the close.
    EXPECT_TRUE(isReviewRunning);
    seconds(0.35);
    EXPECT_FALSE(isReviewRunning);
    // Closing does not store the mark that rating does.
    EXPECT_EQ(store.getInt("isReviewCancle"), 0);
}

}  // namespace
