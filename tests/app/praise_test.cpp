// Praise: the 5 s gate, the draw r mod choices from the seeded source, and the silent draws.
#include "app/praise.h"

#include "engine/core/log.h"
#include "kit_fixture.h"

namespace {

// The engine's source and the mirror both start from this number, so the expected sounds can be
// worked out draw by draw.
constexpr uint64_t kSeed = 7;

class PraiseTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine.random().reseed(kSeed);
        // The two sources stay in step only while each engine draw is matched by one
        // mirror.next(); one draw too many on either side shifts the later expectations.
        mirror.reseed(kSeed);
    }
    // The seed whose first draw is `index` of `choices`.
    static uint64_t seedDrawing(uint32_t index, uint32_t choices) {
        // The search has no upper bound, so index must be below choices or no seed ever fits and
        // the loop does not end.
        for (uint64_t seed = 1;; ++seed)
            if (sp::Random(seed).next() % choices == index) return seed;
    }
    sp::Random mirror;  // the same draws as the engine's source, for the expected sounds
};

std::vector<std::string> numbered(const char* format, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(format + std::to_string(n) + ".mp3");
    return names;
}

TEST_F(PraiseTest, EachDrawPlaysItsSoundAndDrawsPastTheListAreSilent) {
    struct Case {
        const char* what;
        int sounds;
        uint32_t choices;
    };
    // With 5 sounds and 6 choices a remainder of 5 is silent, and with 7 and 8 a remainder of 7
    // is. The 10 of 10 case has no silent draw. The mirror runs on from case to case without a
    // reseed.
    const Case cases[] = {{"makeup", 5, 6}, {"decoration", 10, 10}, {"spa", 7, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.clearRecords();
        const std::vector<std::string> sounds = numbered("praise_", c.sounds);
        sp_app::PraiseList praise(sounds, c.choices);
        std::vector<std::string> expected;
        for (int i = 0; i < 200; ++i) {
            praise.playUngated();
            const uint32_t r = mirror.next() % c.choices;
            if (r < sounds.size()) expected.push_back(sounds[r]);
        }
        EXPECT_EQ(effectsPlayed(), expected);
        EXPECT_FALSE(praise.busy()) << "no gate without play()";
    }
}

TEST_F(PraiseTest, TheGateLetsOnePraiseThroughEveryFiveSeconds) {
    sp_app::PraiseList praise(numbered("appritation_", 10), 10);
    const double t0 = now();
    praise.play(layer);
    EXPECT_TRUE(praise.busy());
    EXPECT_TRUE(layer->isScheduled("sound_true"));
    until(t0 + 4.9);
    praise.play(layer);
    EXPECT_EQ(effectsPlayed().size(), 1u);
    // A refused praise draws nothing: the next draw is the source's second number.
    mirror.next();
    // The 0.02 s over the five seconds is more than one 1/60 s step, so the gate's timer has a
    // frame in which to fire.
    until(t0 + 5.02);
    EXPECT_FALSE(praise.busy());
    praise.play(layer);
    ASSERT_EQ(effectsPlayed().size(), 2u);
    EXPECT_EQ(effectsPlayed()[1], "appritation_" + std::to_string(mirror.next() % 10 + 1) + ".mp3");
}

TEST_F(PraiseTest, ASilentDrawStillClosesTheGate) {
    // A first draw of 5 from 6 choices lies just past the five sounds, whose indexes are 0 to 4.
    const uint64_t seed = seedDrawing(5, 6);
    engine.random().reseed(seed);
    sp_app::PraiseList praise(numbered("makeup_praise_", 5), 6);
    praise.play(layer);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(praise.busy());
}

TEST_F(PraiseTest, TooFewChoicesAreRaisedToTheListWithALogLine) {
    sp::LogCapture log;
    sp_app::PraiseList praise(numbered("p", 3), 1);
    EXPECT_TRUE(log.contains("1 choices for 3 sounds"));
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        praise.playUngated();
        // The single choice is raised to 3, so the remainder is taken by 3 and no draw is silent.
        expected.push_back("p" + std::to_string(mirror.next() % 3 + 1) + ".mp3");
    }
    EXPECT_EQ(effectsPlayed(), expected);
}

}  // namespace
