// The monkey: each event picked with the seeded random source, against the screen as it is now.
#include "main/monkey.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "app/globals.h"
#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "bridge/host_natives.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sp_main {
namespace {

constexpr double kMinGapSeconds = 0.05, kMaxGapSeconds = 0.6;
constexpr double kSettleSeconds = 2.0;
constexpr float kCanvasWidth = 640, kCanvasHeight = 1136;
// A node covering more than this share of the canvas is scenery to drag over, not a thing to pick.
constexpr float kSceneryShare = 0.5f;
// A child's finger moves about this far between two frames.
constexpr float kStrokeStep = 12;
constexpr int kMinScrubMoves = 60, kMaxScrubMoves = 400;
constexpr int kMinRows = 4, kMaxRows = 10;
constexpr int kMostPasses = 6;  // a child keeps playing with what it picked up
// Scenery is what covers between these shares of the canvas.
constexpr float kSmallestScenery = 0.02f, kLargestScenery = 0.6f;
// A touched spot is judged by the scene running this long after the event.
constexpr double kLookSeconds = 0.6;
constexpr float kSpotGrid = 32;           // units: spots this close are one spot (a pressed button shrinks)
constexpr double kBackwardsWeight = 0.02;
// The first move of a drag, and how closely a node must follow it to count as picked up.
constexpr float kProbeMove = 10, kFollowTolerance = 3;

// What a visible, non-empty node of the scene covers on the canvas.
struct Spot {
    sp::Rect box;
    sp::Vec2 centre() const { return {box.midX(), box.midY()}; }
    float area() const { return box.size.width * box.size.height; }
};

sp::Rect worldBox(const sp::Affine& world, sp::Size s) {
    const sp::Vec2 corners[] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                                world.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const sp::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return sp::Rect(x0, y0, x1 - x0, y1 - y0);
}

void collectSpots(const sp::Node* node, const sp::Affine& parentToWorld, std::vector<Spot>& out) {
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    const sp::Affine world = parentToWorld * node->getNodeToParentTransform();
    const sp::Size s = node->getContentSize();
    if (s.width > 0 && s.height > 0) {
        const Spot spot{worldBox(world, s)};
        const sp::Vec2 c = spot.centre();
        if (c.x >= 0 && c.x <= kCanvasWidth && c.y >= 0 && c.y <= kCanvasHeight) out.push_back(spot);
    }
    for (const sp::Node* child : node->getChildren()) collectSpots(child, world, out);
}

// What a child does, and how often: mostly taps on things and drags; odd events are rare.
enum class Event { TapThing, TapSpot, TapAnywhere, Carry, TwoFingers, Back, Trip, HostNative };
struct EventShare {
    Event event;
    int perMille;
};
constexpr int kPerMille = 1000;
constexpr EventShare kEventMix[] = {
    {Event::TapThing, 350}, {Event::TapSpot, 50}, {Event::TapAnywhere, 30}, {Event::Carry, 480},
    {Event::TwoFingers, 30}, {Event::Back, 3},    {Event::Trip, 20},        {Event::HostNative, 37},
};
constexpr double kLongestTripSeconds = 1.5;  // in the background

class Monkey {
public:
    Monkey(GameSession& game, uint64_t seed) : game_(game), rng_(seed) {}

    void act() {
        if (const std::optional<sp::Vec2> close = adCloseButton()) {
            // A full-screen ad takes every touch: tap about until its close button can be used.
            game_.tap(rng_.range(0, 3) == 0 ? *close : anywhere());
            return;
        }
        touched_.reset();
        const std::string before = game_.runningScreen();
        play(pickEvent());
        // Learn where the spot touched first led (a fade has begun by then).
        game_.advance(kLookSeconds);
        const std::string after = game_.runningScreen();
        if (touched_ && after != before) ledTo_[*touched_] = after;
    }

    Event pickEvent() {
        int roll = rng_.range(0, kPerMille - 1);
        for (const EventShare& e : kEventMix)
            if ((roll -= e.perMille) < 0) return e.event;
        return Event::HostNative;
    }

    void play(Event event) {
        switch (event) {
            case Event::TapThing: game_.tap(pickSpot(true).centre()); break;
            case Event::TapSpot: game_.tap(pickSpot(false).centre()); break;
            case Event::TapAnywhere: game_.tap(anywhere()); break;
            case Event::Carry: carry(); break;
            case Event::TwoFingers: twoFingers(); break;
            case Event::Back: backKey(); break;
            case Event::Trip:
                game_.toBackground();
                game_.advance(rng_.uniform() * kLongestTripSeconds);
                game_.toForeground();
                break;
            case Event::HostNative: hostNative(); break;
        }
    }

    // A scene's depth is one more than that of the scene it was first reached from.
    void sceneStarted(const std::string& name) {
        if (!depth_.count(name)) depth_[name] = lastScene_.empty() ? 0 : depth(lastScene_) + 1;
        lastScene_ = name;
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
    sp::Vec2 inside(const sp::Rect& r) {
        return {r.minX() + float(rng_.uniform()) * r.size.width, r.minY() + float(rng_.uniform()) * r.size.height};
    }

    std::optional<sp::Vec2> adCloseButton() {
        sp::AdSimulation& sim = game_.ads().simulation();
        if (!sim.fullScreen()) return std::nullopt;
        const sp::Rect box = game_.ads().overlay()->closeButtonBox();
        return sp::Vec2(box.midX(), box.midY());
    }

    std::vector<Spot> spots() {
        std::vector<Spot> out;
        if (sp::Scene* s = game_.runningScene()) collectSpots(s, sp::Affine::identity(), out);
        return out;
    }

    // A thing to pick (small) or any spot; the whole canvas when the scene shows nothing. Like a
    // curious child, it seldom goes back the way it came: a spot whose touch led to a scene first
    // reached before this one is picked a fiftieth as often as the others.
    Spot pickSpot(bool small) {
        std::vector<Spot> all = spots();
        std::vector<Spot> chosen;
        for (const Spot& s : all)
            if (!small || s.area() < kSceneryShare * kCanvasWidth * kCanvasHeight) chosen.push_back(s);
        if (chosen.empty()) chosen = all;
        if (chosen.empty()) return Spot{sp::Rect(0, 0, kCanvasWidth, kCanvasHeight)};
        const std::string here = game_.runningScreen();
        std::vector<double> weights;
        std::vector<std::string> keys;
        double total = 0;
        for (const Spot& s : chosen) {
            keys.push_back(spotKey(here, s));
            auto led = ledTo_.find(keys.back());
            const bool backwards = led != ledTo_.end() && depth(led->second) < depth(here);
            weights.push_back(backwards ? kBackwardsWeight : 1.0);
            total += weights.back();
        }
        double roll = rng_.uniform() * total;
        size_t i = 0;
        while (i + 1 < chosen.size() && (roll -= weights[i]) >= 0) ++i;
        if (!touched_) touched_ = keys[i];
        return chosen[i];
    }

    // Scenery a picked thing is carried over: mostly the larger things of the scene (a face, a
    // room), chosen by their size, clipped to the canvas.
    sp::Rect pickArea() {
        const float canvasArea = kCanvasWidth * kCanvasHeight;
        std::vector<Spot> scenery;
        double total = 0;
        for (const Spot& s : spots())
            if (s.area() > kSmallestScenery * canvasArea && s.area() < kLargestScenery * canvasArea) {
                scenery.push_back(s);
                total += s.area();
            }
        Spot s = pickSpot(false);
        if (!scenery.empty() && rng_.range(0, 3) > 0) {
            double roll = rng_.uniform() * total;
            size_t i = 0;
            while (i + 1 < scenery.size() && (roll -= scenery[i].area()) >= 0) ++i;
            s = scenery[i];
        }
        const sp::Rect canvas(0, 0, kCanvasWidth, kCanvasHeight);
        sp::Rect r = s.box.intersection(canvas);
        if (r.size.width < 40 || r.size.height < 40) r = sp::Rect(s.centre().x - 120, s.centre().y - 120, 240, 240);
        return r;
    }

    void moveTo(sp::Vec2& finger, sp::Vec2 to) {
        const sp::Vec2 d = to - finger;
        const int steps = std::max(1, int(std::ceil(d.length() / kStrokeStep)));
        for (int i = 1; i <= steps; ++i) {
            game_.move(finger + d * (float(i) / float(steps)));
            game_.frame();
        }
        finger = to;
    }

    // Where every node of the running scene is on the canvas, to see what follows a finger.
    using Boxes = std::unordered_map<const sp::Node*, sp::Rect>;
    Boxes boxes() {
        Boxes out;
        if (sp::Scene* s = game_.runningScene()) noteBoxes(s, sp::Affine::identity(), out);
        return out;
    }
    static void noteBoxes(const sp::Node* node, const sp::Affine& parentToWorld, Boxes& out) {
        if (!node->isVisible()) return;
        const sp::Affine world = parentToWorld * node->getNodeToParentTransform();
        out[node] = worldBox(world, node->getContentSize());
        for (const sp::Node* child : node->getChildren()) noteBoxes(child, world, out);
    }

    // The largest thing that moved with the finger's last move, as a picked-up tool or a scrolled
    // list does; nullopt when nothing did.
    std::optional<sp::Rect> follower(const Boxes& before, sp::Vec2 moved) {
        std::optional<sp::Rect> found;
        for (const auto& [node, box] : boxes()) {
            auto was = before.find(node);
            if (was == before.end() || box.size.width * box.size.height <= 0) continue;
            const sp::Vec2 shift = sp::Vec2(box.midX(), box.midY()) - sp::Vec2(was->second.midX(), was->second.midY());
            if (shift.length() <= 1 || (shift - moved).length() >= kFollowTolerance) continue;
            if (!found || box.size.width * box.size.height > found->size.width * found->size.height) found = box;
        }
        return found;
    }

    // Tries to pick up a thing; when something follows the finger, carries it to scenery and works
    // it there with some part of it (where a tool's working end is, the monkey cannot know): rows
    // across it, a scrub back and forth on one place, or straight on to another thing (a slice onto
    // an eye). When nothing follows, it was a short swipe.
    void carry() {
        sp::Vec2 finger = pickSpot(true).centre();
        game_.down(finger);
        game_.frame();
        // A tool may only appear under the finger with the first move: judge by the second.
        const sp::Vec2 probe(float(rng_.range(0, 1) ? kProbeMove : -kProbeMove), 0);
        finger = finger + probe;
        game_.move(finger);
        game_.frame();
        const Boxes before = boxes();
        finger = finger + probe;
        game_.move(finger);
        game_.frame();
        if (const std::optional<sp::Rect> held = follower(before, probe))
            for (int pass = rng_.range(1, kMostPasses); pass > 0; --pass) work(finger, finger - inside(*held));
        game_.up(finger);
        game_.frame();
    }

    // `grip`: from the part of the held thing that does the work to the finger.
    void work(sp::Vec2& finger, sp::Vec2 grip) {
        const int how = rng_.range(0, 9);
        if (how < 4) {
            const sp::Rect area = pickArea();
            const int rows = rng_.range(kMinRows, kMaxRows);
            for (int row = 0; row < rows; ++row) {
                const float y = area.minY() + area.size.height * (float(row) + 0.5f) / float(rows);
                const bool rightwards = row % 2 == 0;
                moveTo(finger, sp::Vec2(rightwards ? area.minX() : area.maxX(), y) + grip);
                moveTo(finger, sp::Vec2(rightwards ? area.maxX() : area.minX(), y) + grip);
            }
        } else if (how < 7) {
            const sp::Vec2 at = inside(pickArea()) + grip;
            moveTo(finger, at);
            const float reach = float(rng_.range(15, 45));
            const int moves = rng_.range(kMinScrubMoves, kMaxScrubMoves);
            for (int i = 0; i < moves; ++i) {
                finger = at + sp::Vec2(i % 2 ? reach : -reach, float(rng_.range(-8, 8)));
                game_.move(finger);
                game_.frame();
            }
        } else {
            moveTo(finger, pickSpot(true).centre() + grip);
        }
    }

    // The back key, learned like a spot: once it went backwards from here, it is seldom pressed here.
    void backKey() {
        const std::string key = game_.runningScreen() + "@back";
        auto led = ledTo_.find(key);
        if (led != ledTo_.end() && depth(led->second) < depth(game_.runningScreen()) &&
            rng_.uniform() >= kBackwardsWeight)
            return;
        touched_ = key;
        game_.back();
    }

    void twoFingers() {
        const sp::Vec2 a = pickSpot(true).centre(), b = anywhere();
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

    int depth(const std::string& scene) const {
        auto it = depth_.find(scene);
        return it == depth_.end() ? 0 : it->second;
    }

    static std::string spotKey(const std::string& scene, const Spot& s) {
        return scene + "@" + std::to_string(int(s.box.midX() / kSpotGrid)) + "," +
               std::to_string(int(s.box.midY() / kSpotGrid));
    }

    GameSession& game_;
    sp::Random rng_;
    std::unordered_map<std::string, std::string> ledTo_;  // scene@spot -> the scene its tap opened
    std::unordered_map<std::string, int> depth_;          // scene -> steps from the first scene
    std::string lastScene_;
    std::optional<std::string> touched_;                  // scene@spot first touched in this event
};

// Level n is done once it unlocked level n + 1; the last level once the final view opened.
void noteProgress(GameSession& game, MonkeyReport& report) {
    report.scenesReached.insert(game.runningScreen());
    for (int level = 1; level < sp_app::kLevelCount; ++level)
        if (game.store().getBool(sp_app::levelInfoKey(level + 1))) report.levelsCompleted.insert(level);
}

}  // namespace

MonkeyReport runMonkey(GameSession& game, ScriptRunner& runner, int events, uint64_t seed) {
    MonkeyReport report;
    constexpr char kFinalView[] = "Last_View";
    // Scenes can come and go within one event (a fade): hear each one start.
    auto previous = game.onSceneStart;
    Monkey monkey(game, seed);
    game.onSceneStart = [&](sp::Scene* scene, float fade) {
        if (previous) previous(scene, fade);
        report.scenesReached.insert(sp_app::screenName(scene));
        monkey.sceneStarted(sp_app::screenName(scene));
    };
    // The store is seeded before the first event: what is unlocked then was not the monkey's doing.
    std::set<int> before;
    noteProgress(game, report);
    before.swap(report.levelsCompleted);

    for (int i = 0; i < events && report.code == 0; ++i) {
        monkey.pause();
        monkey.act();
        report.events = i + 1;
        noteProgress(game, report);
        const std::string why = monkey.broken();
        if (!why.empty()) {
            sp::log("Monkey: event %d broke the game: %s", i + 1, why.c_str());
            report.code = 1;
        }
    }
    if (report.code == 0) {
        game.advance(kSettleSeconds);
        runner.waitForShots();
        sp::log("Monkey: %d events, the game held", events);
    }
    game.onSceneStart = previous;
    for (int level : before) report.levelsCompleted.erase(level);
    if (report.scenesReached.count(kFinalView)) report.levelsCompleted.insert(sp_app::kLevelCount);
    report.scenesReached.erase("");
    return report;
}

std::string summary(const MonkeyReport& report) {
    std::string text = "monkey: " + std::to_string(report.events) + " events, scenes reached:";
    for (const std::string& scene : report.scenesReached) text += " " + scene;
    text += "\nmonkey: levels completed:";
    for (int level : report.levelsCompleted) text += " " + std::to_string(level);
    return text + "\n";
}

}  // namespace sp_main
