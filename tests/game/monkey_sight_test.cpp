// What the monkey sees: the changes it learns from, and a button's picture taken as part of the button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/sprite.h"
#include "main/monkey_sight.h"
#include "tests/game/game_harness.h"

namespace {

// Checks how the monkey compares two looks at a scene and how it groups pictures with their
// holders. The fixture boots the game for its images, but builds a bare scene of its own on which
// each test places sprites. A test takes a look, changes something, takes another, and asks which
// nodes the difference names. The looks refer to nodes by pointer, so the nodes must stay alive
// until the comparison is done.
class MonkeySightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        boot();  // the art's images, for sprites with a picture
        scene = sp::Scene::create();
        // The scene is not given to the director, so this reference is what keeps it alive until
        // TearDown releases it.
        scene->retain();
    }
    void TearDown() override {
        scene->release();
        GameTest::TearDown();
    }
    // The position is in the parent's own coordinates; without a parent the sprite goes straight
    // on the scene.
    sp::Sprite* sprite(const char* image, sp::Vec2 at, sp::Node* parent = nullptr) {
        sp::Sprite* s = sp::Sprite::create(image);
        s->setPosition(at);
        (parent ? parent : scene)->addChild(s);
        return s;
    }
    // Compares node pointers, not images, because several sprites in a test carry the same
    // picture.
    static bool reports(const std::vector<sp_main::Thing>& changed, const sp::Node* node) {
        for (const sp_main::Thing& t : changed)
            if (t.node == node) return true;
        return false;
    }

    sp::Scene* scene = nullptr;
};

// A tool held by the finger moves its own parts along: neither they nor it count as changes.
TEST_F(MonkeySightTest, ChangesAreWhatAppearedWentFadedOrWasRepaintedButNotWhatTheFingerHolds) {
    // One change made to the thing between two looks. With held set, both looks are told that the
    // finger holds it, and then even a change that would count must go unreported.
    struct Case {
        const char* what;
        std::function<void(sp::Sprite* thing)> change;
        bool held;
        bool reported;
    };
    const Case cases[] = {
        {"hidden", [](sp::Sprite* t) { t->setVisible(false); }, false, true},
        {"faded", [](sp::Sprite* t) { t->setOpacity(120); }, false, true},
        {"faded out", [](sp::Sprite* t) { t->setOpacity(0); }, false, true},
        {"repainted", [](sp::Sprite* t) { t->setTexture("Home.png"); }, false, true},
        {"moved off the canvas", [](sp::Sprite* t) { t->setPosition(9500, 9500); }, false, true},
        {"moved on the canvas", [](sp::Sprite* t) { t->setPosition(400, 300); }, false, false},
        {"scaled a little", [](sp::Sprite* t) { t->setScale(0.9f); }, false, false},
        {"held and hidden", [](sp::Sprite* t) { t->setVisible(false); }, true, false},
        {"held and repainted", [](sp::Sprite* t) { t->setTexture("Home.png"); }, true, false},
    };
    for (const Case& c : cases) {
        // Clears the last row's sprites, so each row starts with a new thing, its part and a
        // bystander.
        scene->removeAllChildren();
        sp::Sprite* thing = sprite("Level_new_Next.png", {200, 500});
        sp::Sprite* part = sprite("Level_new_Next.png", {20, 20}, thing);
        // Left alone in every row: it must not be reported, whatever happens to the thing.
        const sp::Sprite* other = sprite("Level_new_Next.png", {500, 900});
        const std::vector<const sp::Node*> held = c.held ? std::vector<const sp::Node*>{thing} : std::vector<const sp::Node*>{};
        // Must be taken before the change, as it is what the second look is compared with.
        const sp_main::Look before = sp_main::lookAt(scene, held);
        c.change(thing);
        // A fade counts as a change on a free thing, so the part's silence shows that the hold
        // covers children too.
        if (c.held) part->setOpacity(50);
        const std::vector<sp_main::Thing> changed = sp_main::changes(before, sp_main::lookAt(scene, held));
        EXPECT_EQ(reports(changed, thing), c.reported) << c.what;
        EXPECT_FALSE(reports(changed, other)) << c.what;
        if (c.held) {
            EXPECT_FALSE(reports(changed, part)) << c.what << ": a part of what is held";
        }
    }
}

TEST_F(MonkeySightTest, AThingThatComesIntoViewIsAChange) {
    sp::Sprite* thing = sprite("Level_new_Next.png", {200, 500});
    thing->setVisible(false);
    const sp_main::Look before = sp_main::lookAt(scene);
    // A hidden thing is not in the look at all, which is why showing it counts as an arrival.
    EXPECT_EQ(before.find(thing), nullptr);
    thing->setVisible(true);
    const sp_main::Look after = sp_main::lookAt(scene);
    ASSERT_NE(after.find(thing), nullptr);
    EXPECT_EQ(after.find(thing)->image, "Level_new_Next.png");
    EXPECT_TRUE(reports(sp_main::changes(before, after), thing));
}

// A picture centred on a button is the button to a child; a child node elsewhere on it, or anything
// on a screen-sized layer, is a thing of its own.
TEST_F(MonkeySightTest, APictureCentredOnASmallHolderIsPartOfIt) {
    sp::Node* button = sp::Node::create();
    // The middle is at (68, 68). The picture at (68, 72) is 4 off it and still belongs to the
    // button; the badge at (130, 130) is 62 off both ways and stands alone.
    button->setContentSize({136, 136});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(300, 300);
    scene->addChild(button);
    sp::Sprite* picture = sprite("Level_new_Next.png", {68, 72}, button);
    sp::Sprite* badge = sprite("Level_new_Next.png", {130, 130}, button);
    sp::Layer* screenLayer = sp::Layer::create();
    scene->addChild(screenLayer);
    // Centred like the button's picture, but its holder is as large as the screen, so it must
    // remain a thing of its own.
    sp::Sprite* centred = sprite("Home.png", {320, 568}, screenLayer);

    const sp_main::Look look = sp_main::lookAt(scene);
    std::vector<const sp::Node*> distinct;
    for (const sp_main::Thing& t : look.distinct()) distinct.push_back(t.node);
    auto has = [&](const sp::Node* n) { return std::find(distinct.begin(), distinct.end(), n) != distinct.end(); };
    EXPECT_TRUE(has(button));
    EXPECT_FALSE(has(picture));
    EXPECT_TRUE(has(badge));
    EXPECT_TRUE(has(centred));
    ASSERT_NE(look.find(button), nullptr);
    // The button is a plain node with no image, so the name found here has to come from a child.
    EXPECT_EQ(look.find(button)->image, "Level_new_Next.png") << "a button shows its first picture";
}

}  // namespace
