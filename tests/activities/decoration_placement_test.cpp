// Every sprite of a decoration level's subject lies where the art generator drew its image. The
// generator draws worn items in canvas coordinates on the subject (the girl's figure, the room's
// window, the tree's outline) and records where each image's corner lay; the running scene must put
// the sprite of that file at the same box, or the item floats off the subject. Every image of every
// family is checked on its own sprite, as a pick shows it.
#include "app/file_names.h"
#include "content/makeup_content.h"
#include "resources/generator/art.h"
#include "resources/generator/decoration_art.h"
#include "tests/activities/art_placement.h"
#include "tests/activities/decoration_fixture.h"

namespace {

struct Level {
    const char* name;
    int level;
    void (*draw)(sp::art::Catalog&);  // the generator's drawing of the level's art
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

class DecorationPlacement : public DecorationTest, public ::testing::WithParamInterface<Level> {
protected:
    void expectWhereDrawn(sp::Sprite* sprite, const std::string& file) { ::expectWhereDrawn(drawn, sprite, file); }
    DrawnArt drawn;
};

TEST_P(DecorationPlacement, EverySubjectImageLiesWhereTheGeneratorDrewIt) {
    drawn = drawnArt(GetParam().draw);
    enterLevel(GetParam().level);
    sp_decor::DecorationScene* s = scene();
    ASSERT_NE(s, nullptr);
    const sp_decor::DecorationContent& c = s->content();
    // The subject layer draws in canvas coordinates.
    ASSERT_EQ(s->subjectLayer->getPosition(), sp::Vec2(0, 0));
    ASSERT_EQ(s->subjectLayer->getScale(), 1.0f);
    int checked = 0;
    for (size_t i = 0; i < s->subjectSprites.size(); ++i) {
        const sp_decor::SubjectSprite& row = c.subject[i];
        sp::Sprite* sprite = s->subjectSprites[i];
        if (!row.lead) {
            expectWhereDrawn(sprite, row.image);
            ++checked;
            continue;
        }
        // A worn sprite shows every key of its category's list; a makeup layer every makeup item.
        const int category = row.wornBy - 1;
        const int first = row.wornBy ? s->itemKey(0) : 0;
        const int last = row.wornBy ? s->itemKey(s->highestIndex[category]) : sp_content::kMakeupItems;
        for (int item = first; item <= last; ++item, ++checked)
            expectWhereDrawn(sprite, sp_app::fileName(row.image, row.lead, item));
    }
    int listed = 0;  // every item of every list has its worn image on a subject sprite
    for (int i = 0; i < c.categoryCount; ++i) listed += s->highestIndex[i] + 1;
    EXPECT_GE(checked, listed) << "a category's worn sprite is missing from the subject";
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationPlacement,
                         ::testing::Values(Level{"Dressup", 3, sp::art::drawDressupArt}, Level{"Room", 4, sp::art::drawRoomArt},
                                           Level{"Tree", 5, sp::art::drawTreeArt}),
                         [](const ::testing::TestParamInfo<Level>& i) { return i.param.name; });

}  // namespace
