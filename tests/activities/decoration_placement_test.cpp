// Every sprite of a decoration level's subject lies where the art generator drew its image. The
// generator draws worn items in canvas coordinates on the subject (the girl's figure, the room's
// window, the tree's outline) and records where each image's corner lay; the running scene must put
// the sprite of that file at the same box, or the item floats off the subject. Every image of every
// family is checked on its own sprite, as a pick shows it.
#include <cmath>
#include <map>

#include "app/file_names.h"
#include "content/makeup_content.h"
#include "resources/generator/art.h"
#include "resources/generator/decoration_art.h"
#include "tests/activities/decoration_fixture.h"
#include "tests/engine_services/temp_dir.h"

namespace {

struct Level {
    const char* name;
    int level;
    void (*draw)(sp::art::Catalog&);  // the generator's drawing of the level's art
};

// Where the generator drew each image of a level, by file name.
std::map<std::string, sp::art::CatalogEntry> drawnArt(const Level& level) {
    sp::test::TempDir dir;
    sp::art::Catalog out(dir.path());
    level.draw(out);
    std::map<std::string, sp::art::CatalogEntry> byName;
    for (const sp::art::CatalogEntry& e : out.entries()) byName[e.name] = e;
    return byName;
}
void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

class DecorationPlacement : public DecorationTest, public ::testing::WithParamInterface<Level> {
protected:
    // The sprite, showing `file`, covers the box the generator drew that file in.
    void expectWhereDrawn(sp::Sprite* sprite, const std::string& file) {
        sprite->setTexture(file);
        const auto it = drawn.find(file);
        ASSERT_NE(it, drawn.end()) << file << " is not drawn by the generator";
        const sp::art::CatalogEntry& art = it->second;
        ASSERT_TRUE(art.onCanvas) << file << " is not drawn in canvas coordinates";
        const sp::Rect box = sprite->getBoundingBox();
        EXPECT_NEAR(box.origin.x, art.x0, 0.5f) << file << ": the scene puts it off where it was drawn";
        EXPECT_NEAR(box.origin.y, art.y0, 0.5f) << file << ": the scene puts it off where it was drawn";
        EXPECT_NEAR(box.size.width, art.width, 0.5f) << file;
        EXPECT_NEAR(box.size.height, art.height, 0.5f) << file;
    }
    std::map<std::string, sp::art::CatalogEntry> drawn;
};

TEST_P(DecorationPlacement, EverySubjectImageLiesWhereTheGeneratorDrewIt) {
    drawn = drawnArt(GetParam());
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
