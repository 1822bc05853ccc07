// Particle files, the emitter's behaviour over time, repeatability, and the falling snow.
#include <fstream>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/widgets/particle_system.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
// A plist dictionary with these keys (numbers as <real>, "textureFileName" as <string>).
std::string plist(const std::map<std::string, std::string>& keys) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Text is inserted without XML escaping, so keys and values given here must not contain
    // characters such as & or <.
    for (const auto& [k, v] : keys) {
        const bool text = k == "textureFileName";
        s += "  <key>" + k + "</key>" + (text ? "<string>" + v + "</string>" : "<real>" + v + "</real>") + "\n";
    }
    return s + "</dict>\n</plist>\n";
}

// The numbers fit together: 100 particles a second for 0.5 s make 50, just the maximum, and each
// lives exactly 1 s. The last one is therefore gone about 1.5 s after the start. Tests that change
// one key should check what this does to the others.
const std::map<std::string, std::string> kBurst = {
    {"maxParticles", "50"},  {"duration", "0.5"},  {"emissionRate", "100"}, {"angle", "90"},
    {"angleVariance", "0"},  {"speed", "100"},     {"speedVariance", "0"},  {"gravityx", "0"},
    {"gravityy", "0"},       {"particleLifespan", "1"}, {"particleLifespanVariance", "0"},
    {"startParticleSize", "40"}, {"finishParticleSize", "-1"},
    {"startColorRed", "1"}, {"startColorGreen", "0"}, {"startColorBlue", "0"}, {"startColorAlpha", "1"},
    {"finishColorRed", "1"}, {"finishColorGreen", "0"}, {"finishColorBlue", "0"}, {"finishColorAlpha", "1"},
    {"blendFuncSource", "770"}, {"blendFuncDestination", "771"}, {"textureFileName", "spark.png"},
    {"emitterType", "0"},
};
}  // namespace

class Particles : public GlTest {
protected:
    // Writes the text into the test's directory and returns the bare name, which
    // ParticleSystem::create() takes; loadParticleDesc() needs the directory put in front. The
    // temporary stream closes at the end of its statement, so the file is complete before anyone
    // reads it.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
        return name;
    }
    // Overrides replace or add keys on top of kBurst. The texture is plain white, so a drawn
    // particle shows its own colour unchanged, and the emitter sits at (100, 100) in the scene,
    // the point the position and pixel checks count from.
    ParticleSystem* burst(std::map<std::string, std::string> overrides = {}) {
        auto keys = kBurst;
        for (auto& [k, v] : overrides) keys[k] = v;
        image("spark.png", sptest::solidImage(8, 8, {255, 255, 255, 255}));
        auto* p = ParticleSystem::create(file("burst.plist", plist(keys)));
        p->setPosition(100, 100);
        scene->addChild(p);
        return p;
    }
};

TEST_F(Particles, FileKeysAreReadAndMissingOnesTakeDefaults) {
    std::string why;
    ParticleDesc d;
    file("full.plist", plist({{"maxParticles", "30"}, {"particleLifespan", "2"}, {"angle", "45"},
                              {"sourcePositionVariancex", "7"}, {"gravityy", "-9"}, {"startColorVarianceAlpha", "0.25"},
                              {"blendFuncSource", "1"}, {"blendFuncDestination", "1"}, {"textureFileName", "x.png"}}));
    ASSERT_TRUE(loadParticleDesc(dir + "/full.plist", d, why)) << why;
    EXPECT_EQ(d.maxParticles, 30);
    EXPECT_FLOAT_EQ(d.angle, 45);
    EXPECT_FLOAT_EQ(d.sourcePositionVariance.x, 7);
    EXPECT_FLOAT_EQ(d.gravity.y, -9);
    EXPECT_FLOAT_EQ(d.startColorVariance.a, 0.25f);
    EXPECT_EQ(d.blend, BlendFunc(BlendFunc{1, 1}));
    EXPECT_EQ(d.textureFileName, "x.png");
    EXPECT_FLOAT_EQ(d.duration, -1);      // forever
    EXPECT_FLOAT_EQ(d.finishSize, -1);    // same as start
    EXPECT_FLOAT_EQ(d.emissionRate, 0);   // maxParticles / lifespan when drawn
    // The rate left at 0 is worked out by the system, not by the loader: 30 particles / 2 s of
    // life = 15 a second.
    EXPECT_FLOAT_EQ(ParticleSystem::create(d)->getEmissionRate(), 15);
}

TEST_F(Particles, BadFilesLogOneLineAndGiveAnEmptyEffect) {
    struct Case { std::string file; std::string line; };
    // The files are written while this table is built, apart from the absent one. A maxParticles
    // of 1e9 makes the whole file unreadable, whereas 20000 in the next test is only clamped.
    const Case cases[] = {
        {"absent.plist", "Particle file not found: absent.plist"},
        {file("broken.plist", "<plist><dict><key>maxParticles</key><real>5"), "Particle file unreadable: broken.plist"},
        {file("empty.plist", ""), "Particle file unreadable: empty.plist"},
        {file("array.plist", "<plist><array/></plist>"), "Particle file unreadable: array.plist (no dictionary)"},
        {file("huge.plist", plist({{"maxParticles", "1e9"}})), "Particle file unreadable: huge.plist (maxParticles"},
    };
    for (const Case& c : cases) {
        LogCapture logs;
        // create() still returns a node for a bad file, so callers can add it to a scene without a
        // check.
        auto* p = ParticleSystem::create(c.file);
        scene->addChild(p);
        frames(10);
        draw();
        EXPECT_EQ(p->getParticleCount(), 0) << c.file;
        // Counted after ten frames and a draw, so an effect that repeated its complaint on each
        // step would fail here.
        EXPECT_EQ(logs.lines().size(), 1u) << c.file;
        EXPECT_TRUE(logs.contains(c.line)) << (logs.lines().empty() ? "" : logs.lines()[0]);
    }
}

// Numbers that are not wholly finite numbers keep the default; values past what one emitter may cost
// are clamped; each logs a line, and the effect runs within its limits. (Such files once froze the
// game for minutes, and their NaNs reached float-to-integer casts.)
TEST_F(Particles, OddNumbersKeepTheDefaultAndCostlyOnesAreClamped) {
    struct Case {
        std::string key, text;
        std::string logged;
        // Null marks a value that makes the loader refuse the file; otherwise it checks the
        // description that was read.
        std::function<bool(const ParticleDesc&)> holds;
    };
    // Logged values are printed from the parsed number, not copied from the file, hence 1e+30 for
    // "1e30". For the blend factors, the expected 770 and 771 can only be defaults, because the
    // odd text has replaced the values from kBurst.
    const Case cases[] = {
        {"speed", "nan-5", "speed is not a finite number", [](const ParticleDesc& d) { return d.speed == 0; }},
        {"angle", "12abc", "angle is not a finite number", [](const ParticleDesc& d) { return d.angle == 0; }},
        {"particleLifespan", "inf", "particleLifespan is not a finite number",
         [](const ParticleDesc& d) { return d.lifespan == 1; }},
        {"maxParticles", "nan", "maxParticles is not a finite number", nullptr},
        {"maxParticles", "20000", "maxParticles 20000 is outside 0 to 1000",
         [](const ParticleDesc& d) { return d.maxParticles == 1000; }},
        {"startParticleSize", "2000", "startParticleSize 2000 is outside 0 to 256",
         [](const ParticleDesc& d) { return d.startSize == 256; }},
        {"particleLifespan", "1e30", "particleLifespan 1e+30 is outside 0 to 30",
         [](const ParticleDesc& d) { return d.lifespan == 30; }},
        {"emissionRate", "1e30", "emissionRate 1e+30 is outside", [](const ParticleDesc& d) { return d.emissionRate == 10000; }},
        {"startColorRed", "-3", "startColorRed -3 is outside 0 to 1", [](const ParticleDesc& d) { return d.startColor.r == 0; }},
        {"blendFuncSource", "1e40", "blendFuncSource 1e+40 is not a GL blend factor",
         [](const ParticleDesc& d) { return d.blend.src == 770; }},
        {"blendFuncDestination", "-7", "is not a GL blend factor", [](const ParticleDesc& d) { return d.blend.dst == 771; }},
        {"emitterType", "3e9", "emitterType 3e+09 is not 0 or 1", [](const ParticleDesc& d) { return d.emitterType == 0; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.text);
        auto keys = kBurst;
        keys[c.key] = c.text;
        // Without an end to the emission, the emitter is still at work through all 30 frames
        // below, which take 0.5 s.
        keys["duration"] = "-1";
        const std::string name = "odd" + std::to_string(n++) + ".plist";
        file(name, plist(keys));
        LogCapture logs;
        ParticleDesc d;
        std::string why;
        const bool read = loadParticleDesc(dir + "/" + name, d, why);
        EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "no log line" : logs.lines()[0]);
        if (!c.holds) {
            EXPECT_FALSE(read) << "a file without a usable maxParticles is refused";
            continue;
        }
        ASSERT_TRUE(read) << why;
        EXPECT_TRUE(c.holds(d));
        // The description goes straight into a running effect, so the value that was kept or
        // clamped is also stepped and drawn.
        auto* p = ParticleSystem::create(d);
        scene->addChild(p);
        frames(30);
        draw();
        EXPECT_LE(p->getParticleCount(), 1000);
        // Leaves the scene empty, so the next case steps and draws its own effect alone.
        p->removeFromParent();
    }
}

TEST_F(Particles, BurstEmitsAtItsRateStopsAfterItsDurationAndDies) {
    ParticleSystem* p = burst();
    // until() counts from the start of the test, not from the previous call. At 0.25 s there are
    // 0.25 * 100 = 25 particles; at 0.6 s all 50 are out and the oldest is still under 1 s old; at
    // 1.7 s the last has died. The tolerance of 2 allows for emission falling on whole frames.
    until(0.25);
    EXPECT_NEAR(p->getParticleCount(), 25, 2);
    EXPECT_TRUE(p->isActive());
    until(0.6);
    EXPECT_FALSE(p->isActive());
    EXPECT_NEAR(p->getParticleCount(), 50, 2);
    until(1.7);
    EXPECT_EQ(p->getParticleCount(), 0);
    // Moving up at 100 units/s from the emitter: the first particle is near the top.
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0);
    // The reset came at 1.7 s, so this is 0.3 s into the second burst, before its 0.5 s are over.
    until(2.0);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0);
    // Stopping ends the emission but does not remove living particles, so the count may only stay
    // or fall.
    p->stopSystem();
    const int left = p->getParticleCount();
    frames(1);
    EXPECT_LE(p->getParticleCount(), left);  // no new ones
}

TEST_F(Particles, ParticlesStayInWorldSpaceWhenTheEmitterMoves) {
    // With no speed and no gravity a particle stays where it was born, so a change of position
    // could only come from the emitter's move.
    ParticleSystem* p = burst({{"speed", "0"}, {"duration", "-1"}});
    until(0.1);
    ASSERT_GT(p->getParticleCount(), 0);
    const Vec2 before = p->particles()[0].pos;
    EXPECT_NEAR(before.x, 100, 1e-3);
    p->setPosition(250, 400);
    // Three frames are 0.05 s, enough for about 5 new particles, while the first is far from the
    // end of its 1 s life and keeps index 0.
    frames(3);
    EXPECT_EQ(p->particles()[0].pos, before);
    bool newOneThere = false;
    for (int i = 0; i < p->getParticleCount(); ++i) newOneThere |= p->particles()[i].pos == Vec2(250, 400);
    EXPECT_TRUE(newOneThere);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint64_t seed) {
        // Reseeding comes before the burst is built, so every random draw the effect makes falls
        // after it. Each run removes its emitter, leaving the next one an equal start.
        engine.random().reseed(seed);
        ParticleSystem* p = burst({{"angleVariance", "180"}, {"speedVariance", "50"}, {"particleLifespanVariance", "0.5"}});
        frames(20);
        std::vector<float> xs;
        for (int i = 0; i < p->getParticleCount(); ++i) xs.push_back(p->particles()[i].pos.x);
        p->removeFromParent();
        return xs;
    };
    const std::vector<float> a = run(7), b = run(7);
    // Two empty lists would be equal and prove nothing about the seed.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, run(8));
}

TEST_F(Particles, DrawnWithTheirColourSizeAndPremultipliedBlend) {
    // Two frames at 100 a second would emit about three particles; the maximum of 1 leaves a
    // single square of 40 units centred on (100, 100), from 80 to 120. Hence 118 is inside and 122
    // outside.
    ParticleSystem* p = burst({{"speed", "0"}, {"duration", "-1"}, {"maxParticles", "1"}, {"emissionRate", "100"}});
    EXPECT_EQ(p->drawBlend(), BlendFunc::premultiplied());  // the file's SRC_ALPHA is read as ONE
    frames(2);
    ASSERT_EQ(p->getParticleCount(), 1);
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 118, 118), {255, 0, 0, 255}));  // 40 units wide
    EXPECT_TRUE(Near(pixel(frame, 122, 100), {0, 0, 0, 255}));
    EXPECT_EQ(gl().lastFrameStats().drawCalls, 1);
}

TEST_F(Particles, SnowFallsAtItsSpeedAcrossTheCanvas) {
    auto* snow = ParticleSnow::create();
    snow->setSpeed(50);
    snow->setPosition(160, 560);
    scene->addChild(snow);
    until(3);
    ASSERT_GT(snow->getParticleCount(), 20);
    // All three start at the emitter's own position, so they can only widen from there.
    float lowest = 560, left = 160, right = 160;
    for (int i = 0; i < snow->getParticleCount(); ++i) {
        const auto& q = snow->particles()[i];
        EXPECT_LT(q.velocity.y, 0);  // every flake falls
        lowest = std::min(lowest, q.pos.y);
        left = std::min(left, q.pos.x);
        right = std::max(right, q.pos.x);
    }
    // 3 s at 50 +- 20 units/s and a light pull down.
    EXPECT_GT(lowest, 560 - 3 * 80);
    // Together with the line above this places the lowest flake between 320 and 440. Speed alone
    // takes the oldest flakes 90 to 210 units down in 3 s, and the pull adds a little.
    EXPECT_LT(lowest, 560 - 3 * 40);
    // Flakes must appear more than 100 units to either side of the emitter at x = 160, so they
    // cannot all start from one point.
    EXPECT_LT(left, 60);
    EXPECT_GT(right, 260);
    draw();
    // More than twenty flakes still go out in one draw call, so the particles of a system are
    // batched.
    EXPECT_EQ(gl().lastFrameStats().drawCalls, 1);
}
