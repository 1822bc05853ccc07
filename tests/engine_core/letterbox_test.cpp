// The letterbox of the design canvas in windows of every shape, and input mapped through it.
#include <gtest/gtest.h>

#include "engine/platform/letterbox.h"

namespace {

using sp::Letterbox;

TEST(Letterbox, KeepsTheCanvasShapeCentredWithBarsWhereTheWindowIsWiderOrTaller) {
    struct Case {
        const char* name;
        sp::Size window;
        Letterbox expected;
    };
    const sp::Size design{640, 1136};
    // The smaller of the two window-to-design ratios sets the scale, and the space left over is
    // split evenly. For 390 by 844, 390/640 is below 844/1136, so the height is 1136 * 390/640 =
    // 692.25, given as 692, and y is (844 - 692) / 2 = 76. At 321 by 568 the canvas would be 320
    // wide, and the spare unit goes to the picture.
    const Case cases[] = {
        {"the canvas's own shape", {320, 568}, {0, 0, 320, 568}},
        {"wider: bars left and right", {1000, 1136}, {180, 0, 640, 1136}},
        {"taller: bars above and below", {640, 1400}, {0, 132, 640, 1136}},
        {"a phone-shaped window", {390, 844}, {0, 76, 390, 692}},
        {"a side a unit off the shape: no one-unit bar", {321, 568}, {0, 0, 321, 568}},
        {"no window yet", {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(c.window, design);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
}

TEST(Letterbox, MapsWindowPointsToDesignPointsAndNothingOnTheBars) {
    const sp::Size design{640, 1136};
    const Letterbox box = Letterbox::fit({1000, 1136}, design);  // bars 180 wide
    // The picture spans x from 180 to 820, so 100 and 900 fall on the bars, and y = -1 lies above
    // the window.
    EXPECT_FALSE(box.toDesign({100, 568}, design).has_value());
    EXPECT_FALSE(box.toDesign({900, 568}, design).has_value());
    EXPECT_FALSE(box.toDesign({500, -1}, design).has_value());
    const std::optional<sp::Vec2> centre = box.toDesign({500, 568}, design);
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 320);
    EXPECT_FLOAT_EQ(centre->y, 568);
    // The picture's own corner counts as inside, although it touches the bar.
    const std::optional<sp::Vec2> topLeft = box.toDesign({180, 0}, design);
    ASSERT_TRUE(topLeft.has_value());
    EXPECT_FLOAT_EQ(topLeft->x, 0);
    // The scale is 1 here, so x is 100 - 180 = -80.
    EXPECT_FLOAT_EQ(topLeft->y, 1136);  // design y grows upwards
    // A drag that leaves the picture goes on past its edge.
    EXPECT_FLOAT_EQ(box.toDesignUnclipped({100, 568}, design).x, -80);
}

}  // namespace
