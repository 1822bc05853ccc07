// Every picture of the spa's face lies where the art generator drew it: the character, her brows
// and hair, the masks, the dirt and the drops are drawn in canvas coordinates on one face, and the
// scene must put each sprite at the box its image was drawn in, or the layers slide off the face.
#include "resources/generator/art.h"
#include "tests/activities/art_placement.h"
#include "tests/activities/spa_fixture.h"

namespace {

class SpaPlacementTest : public SpaTest {};

TEST_F(SpaPlacementTest, EveryFaceLayerLiesWhereTheGeneratorDrewIt) {
    const DrawnArt drawn = drawnArt(sp::art::drawSpaArt);
    enterSpa();
    spa_View* s = spa();
    ASSERT_EQ(s->getPosition(), sp::Vec2(0, 0));
    ASSERT_EQ(s->getScale(), 1.0f);
    const std::set<std::string> checked = expectChildrenWhereDrawn(drawn, s);
    expectWhereDrawn(drawn, s->face().mask(), "mask_2.png");  // the second mask, on the same sprite
    for (const char* file : {"spa_bg.png", "Spa_Panel.png", "Spa_character.png", "brow_left.png", "brow_right.png",
                             "spa_hair_1.png", "mask_1.png", "Dirt_1.png", "Dirt_2.png", "Water_Drops.png"})
        EXPECT_EQ(checked.count(file), 1u) << file << " has no sprite of the scene";
}

}  // namespace
