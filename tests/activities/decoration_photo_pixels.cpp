// The photos the decoration levels save at Done, drawn for real on the offscreen GL surface: as
// large as the background, the subject's sprites where they stand in the scene (though a banner
// shrinks the scene), and transparent everywhere else: no background, panels or buttons.
#include "app/settings_keys.h"
#include "engine/render/png_io.h"
#include "tests/activities/decoration_fixture.h"

namespace {

struct Photo {
    const char* name;
    int level;
    const char* file;
};
const Photo kPhotos[] = {{"Dressup", 3, "Dress_Photo_1.png"}, {"Room", 4, "Room_Photo_1.png"}, {"Tree", 5, "Tree_Photo_1.png"}};
void PrintTo(const Photo& p, std::ostream* os) { *os << p.name; }

class DecorationPhoto : public DecorationTest, public ::testing::WithParamInterface<Photo> {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        drawForReal = true;
    }
    static int alphaAt(const sp::Image& img, int x, int y) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return -1;
        return img.at(x, img.height - 1 - y)[3];
    }
};

TEST_P(DecorationPhoto, HoldsTheSubjectAloneOnTransparency) {
    enterLevel(GetParam().level);
    sp_decor::DecorationScene* s = scene();
    for (int i = 0; i < s->content().categoryCount; ++i) {
        selectCategory(i);
        pickButton(1);
    }
    ASSERT_TRUE(s->done.shown());
    std::vector<sp::Rect> subject;
    for (const sp::Sprite* sprite : s->subjectSprites)
        if (sprite->isVisible()) subject.push_back(sprite->getBoundingBox());
    std::vector<sp::Vec2> elsewhere;
    for (int i = 0; i < s->content().categoryCount; ++i) elsewhere.push_back(centreOf(s->categoryButtons[i]));
    elsewhere.push_back(centreOf(s->done.sprite()));
    const sp::Size canvas = s->background->getContentSize();

    game().store().setFloat(sp_app::key::kAdScaleRatio, 0.8f);
    game().runningScene()->setScaleY(0.8f);
    recordedTap(centreOf(s->done.sprite()));
    after(0.2);
    sp::Image photo;
    std::string why;
    ASSERT_TRUE(sp::loadPngFile(game().files().writablePath() + GetParam().file, photo, why)) << why;
    EXPECT_EQ(photo.width, static_cast<int>(canvas.width));
    EXPECT_EQ(photo.height, static_cast<int>(canvas.height));

    // Every sprite of the subject shows somewhere inside its own box.
    for (const sp::Rect& box : subject) {
        int most = 0;
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); y += 2)
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); x += 2)
                most = std::max(most, alphaAt(photo, x, y));
        EXPECT_GT(most, 200) << "nothing of the sprite at " << box.midX() << "," << box.midY();
    }
    // Where the buttons were and no subject sprite reaches, the photo is clear.
    for (sp::Vec2 p : elsewhere) {
        bool covered = false;
        for (const sp::Rect& box : subject) covered = covered || box.containsPoint(p);
        if (covered) continue;
        EXPECT_EQ(alphaAt(photo, static_cast<int>(p.x), static_cast<int>(p.y)), 0) << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationPhoto, ::testing::ValuesIn(kPhotos),
                         [](const ::testing::TestParamInfo<Photo>& info) { return std::string(info.param.name); });

}  // namespace
