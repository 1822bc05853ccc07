// The monkey: each event picked with the seeded random source, against the screen as it is now.
#include "main/monkey.h"

#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/host_natives.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sp_main {
namespace {

constexpr double kMinGapSeconds = 0.05, kMaxGapSeconds = 0.7;
constexpr double kSettleSeconds = 2.0;

// Where a player would tap: the centre of each visible, non-empty node of the running scene.
void hotspots(const sp::Node* node, const sp::Affine& parentToWorld, std::vector<sp::Vec2>& out) {
    if (!node->isVisible()) return;
    const sp::Affine world = parentToWorld * node->getNodeToParentTransform();
    const sp::Size s = node->getContentSize();
    if (s.width > 0 && s.height > 0 && node->getScaleX() != 0 && node->getScaleY() != 0) {
        const sp::Vec2 c = world.apply({s.width / 2, s.height / 2});
        if (c.x >= 0 && c.x <= 640 && c.y >= 0 && c.y <= 1136) out.push_back(c);
    }
    for (const sp::Node* child : node->getChildren()) hotspots(child, world, out);
}

class Monkey {
public:
    Monkey(GameSession& game, uint64_t seed) : game_(game), rng_(seed) {}

    void act() {
        const int roll = rng_.range(0, 99);
        if (roll < 55) {
            game_.tap(target());
        } else if (roll < 65) {
            game_.tap(anywhere());
        } else if (roll < 75) {
            drag();
        } else if (roll < 82) {
            twoFingers();
        } else if (roll < 88) {
            game_.back();
        } else if (roll < 92) {
            game_.toBackground();
            game_.advance(rng_.uniform() * 1.5);
            game_.toForeground();
        } else {
            hostNative();
        }
    }

    void pause() { game_.advance(kMinGapSeconds + rng_.uniform() * (kMaxGapSeconds - kMinGapSeconds)); }

    // What must hold after any event; returns the broken rule, or "".
    std::string broken() {
        if (!game_.runningScene()) return "no scene is running";
        if (Which_Level < 1 || Which_Level > sp_app::kLevelCount) return "Which_Level left 1 to 5";
        if (game_.runningScreen().empty()) return "the running scene holds no screen";
        return {};
    }

private:
    sp::Vec2 anywhere() { return {float(rng_.range(-20, 660)), float(rng_.range(-20, 1156))}; }

    sp::Vec2 target() {
        std::vector<sp::Vec2> spots;
        if (sp::Scene* s = game_.runningScene()) hotspots(s, sp::Affine::identity(), spots);
        if (spots.empty()) return anywhere();
        return spots[size_t(rng_.range(0, int(spots.size()) - 1))];
    }

    void drag() {
        sp::Vec2 p = target();
        game_.down(p);
        game_.frame();
        const int steps = rng_.range(2, 12);
        for (int i = 0; i < steps; ++i) {
            p = p + sp::Vec2(float(rng_.range(-60, 60)), float(rng_.range(-60, 60)));
            game_.move(p);
            game_.frame();
        }
        game_.up(p);
        game_.frame();
    }

    void twoFingers() {
        const sp::Vec2 a = target(), b = anywhere();
        game_.down(a, 0);
        game_.down(b, 1);
        game_.frame();
        game_.move(a + sp::Vec2(15, -10), 0);
        game_.move(b + sp::Vec2(-20, 25), 1);
        game_.frame();
        game_.up(b, 1);
        game_.frame();
        game_.up(a, 0);
        game_.frame();
    }

    void hostNative() {
        static const char* const kOddArguments[] = {"", "0", "-1", "120", "1e40", "nan", "inf", "12abc",
                                                    "\xff\xfe", "999999999999"};
        const auto& names = sp_bridge::hostNativeNames();
        const std::string& name = names[size_t(rng_.range(0, int(names.size()) - 1))];
        const char* arg = kOddArguments[rng_.range(0, int(std::size(kOddArguments)) - 1)];
        ScriptRunner::callNativeFromHostThread(name, arg);
        game_.frame();
    }

    GameSession& game_;
    sp::Random rng_;
};

}  // namespace

int runMonkey(GameSession& game, ScriptRunner& runner, int events, uint64_t seed) {
    Monkey monkey(game, seed);
    for (int i = 0; i < events; ++i) {
        monkey.pause();
        monkey.act();
        const std::string why = monkey.broken();
        if (!why.empty()) {
            sp::log("Monkey: event %d broke the game: %s", i + 1, why.c_str());
            return 1;
        }
    }
    game.advance(kSettleSeconds);
    runner.waitForShots();
    sp::log("Monkey: %d events, the game held", events);
    return 0;
}

}  // namespace sp_main
