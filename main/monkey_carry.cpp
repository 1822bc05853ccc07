// The monkey's drags: a thing that follows the finger is carried over the scene and worked there in
// long rows, scrubbed, or taken onto other things, with some part of it (where a tool's working end
// is, the monkey cannot know). Where it made something happen is remembered: the monkey goes back
// there, works the region in rows, and tries it on things like the ones it changed.
#include <algorithm>
#include <cmath>

#include "main/monkey_mind.h"

namespace sp_main {

namespace {

constexpr float kStrokeStep = 12;  // a child's finger moves about this far between two frames
// The first move of a drag, and how closely a node must follow it to count as picked up.
constexpr float kProbeMove = 10, kFollowTolerance = 3;
constexpr float kLongestSwipe = 320, kShortestSwipe = 40, kFullTurn = 6.2831853f;
constexpr int kMostPasses = 6;  // a child keeps playing with what it picked up
constexpr int kMinRows = 4, kMaxRows = 10;
constexpr int kMinScrubMoves = 60, kMaxScrubMoves = 300;
constexpr int kLookEvery = 8;         // frames of a drag between two looks
constexpr int kKeepGoing = 120;       // moves a scrub goes on after something happened
constexpr int kLongestScrub = 1800;   // moves
constexpr float kLetGoDistance = 30;  // units the held thing may stray before it has left the finger
// Scenery is what covers between these shares of the canvas.
constexpr float kSmallestScenery = 0.02f, kLargestScenery = 0.6f, kSceneryShare = 0.5f;
// Where a carried thing did something: hits this close are one; a few kept, the best first.
constexpr float kSameHit = 24;
constexpr size_t kMostHits = 24, kMostChanged = 6;
constexpr double kBestScore = 8, kForgetScore = 0.25;
constexpr double kExploitShare = 0.7;  // of the passes of a thing that did something somewhere
constexpr float kRegionMargin = 40, kSmallestRegion = 80;
constexpr int kLiftTries = 3;

// A finger stays on the screen.
sp::Vec2 onScreen(sp::Vec2 p) { return {std::clamp(p.x, 0.0f, kCanvasWidth), std::clamp(p.y, 0.0f, kCanvasHeight)}; }

}  // namespace

// --- picking up ---

// What moved with the finger's last move, as a picked-up tool (and what it moves along) or a dragged
// list does: the largest first, in the scene graph's order among equals.
std::vector<Thing> Monkey::followers(const Look& before, const Look& after, sp::Vec2 moved) const {
    std::vector<Thing> found;
    for (const Thing& t : after.things) {
        const Thing* was = before.find(t.node);
        if (!was) continue;
        const sp::Vec2 shift = t.centre() - was->centre();
        if (shift.length() > 1 && (shift - moved).length() < kFollowTolerance) found.push_back(t);
    }
    std::stable_sort(found.begin(), found.end(), [](const Thing& a, const Thing& b) { return a.area() > b.area(); });
    return found;
}

// Presses a thing and tries to pick it up; what follows is worked over the scene in a few passes,
// each with another grip. When nothing follows, the drag goes on as a swipe.
void Monkey::carry() {
    const std::optional<Thing> picked = pickThing(true, Purpose::Carry);
    CarryMemory scratch;
    CarryMemory& memory = picked ? carries_[place(*picked)] : scratch;
    memory.tries += 1;
    Stroke s;
    s.finger = picked ? picked->centre() : anywhere();
    game_.down(s.finger);
    game_.frame();
    // A tool may only appear under the finger with the first move: judge by the second.
    const sp::Vec2 probe(rng_.range(0, 1) ? kProbeMove : -kProbeMove, 0);
    s.finger = s.finger + probe;
    game_.move(s.finger);
    game_.frame();
    const Look before = lookNow();
    s.finger = s.finger + probe;
    game_.move(s.finger);
    game_.frame();
    const std::vector<Thing> moving = followers(before, lookNow(), probe);
    const Thing* held = moving.empty() ? nullptr : &moving.front();
    if (!held) {
        const float angle = float(rng_.uniform()) * kFullTurn;
        const float length = kShortestSwipe + float(rng_.uniform()) * (kLongestSwipe - kShortestSwipe);
        glide(s.finger, s.finger + sp::Vec2(std::cos(angle), std::sin(angle)) * length);
    } else {
        memory.follows += 1;
        s.held = held->node;
        for (const Thing& t : moving) s.carried.push_back(t.node);
        s.grab = held->centre() - s.finger;
        s.memory = &memory;
        s.last = lookNow(s.carried);
        s.soundsHeard = soundsSoFar();
        for (int pass = rng_.range(1, kMostPasses); pass > 0 && !s.left; --pass)
            workPass(s, s.finger - inside(held->box));
        if (s.effects > 0) memory.worked += 1;
    }
    if (picked) {
        // Done, snapped or gone is new each time; otherwise only what it had not done in this visit.
        TouchMemory& m = touches_[picked->node];
        bool novel = s.left;
        for (const std::string& d : s.did) novel |= m.carrySeen.insert(d).second;
        m.carries += 1;
        m.carriesWorked += novel;
    }
    // A child keeps its finger off a spot that took it away before.
    for (int tries = 0; wayBack_.count(spotOf(s.finger)) && tries < kLiftTries; ++tries) {
        glide(s.finger, inside(sp::Rect(kCanvasWidth / 4, kCanvasHeight / 4, kCanvasWidth / 2, kCanvasHeight / 2)));
    }
    game_.up(s.finger);
    game_.frame();
    lifted_ = s.finger;
}

// A drag with nothing held: the finger moves to `to` (on the screen) without looking.
void Monkey::glide(sp::Vec2& finger, sp::Vec2 to) {
    to = onScreen(to);
    while (finger != to) {
        const sp::Vec2 d = to - finger;
        finger = d.length() <= kStrokeStep ? to : finger + d * (kStrokeStep / d.length());
        game_.move(finger);
        game_.frame();
    }
}

// --- working a held thing ---

// `grip`: from the part of the held thing that is to do the work to the finger.
void Monkey::workPass(Stroke& s, sp::Vec2 grip) {
    if (!s.memory->hits.empty() && rng_.uniform() < kExploitShare && exploit(s)) return;
    explore(s, grip);
}

// Back to where the held thing did something: a scrub on the spot, the same done to a thing like the
// one it changed (the same grip, moved by as much as the two things lie apart), or rows over the
// region of all it did. A place where going back does nothing is soon forgotten.
bool Monkey::exploit(Stroke& s) {
    std::vector<Hit>& hits = s.memory->hits;
    double total = 0;
    for (const Hit& h : hits) total += h.score;
    double roll = rng_.uniform() * total;
    size_t i = 0;
    while (i + 1 < hits.size() && (roll -= hits[i].score) >= 0) ++i;
    const Hit hit = hits[i];
    const int effectsBefore = s.effects;
    const int how = rng_.range(0, 9);
    if (how < 4) {
        slide(s, hit.finger);
        scrub(s, hit.finger, float(rng_.range(6, 40)), rng_.range(kMinScrubMoves, kMaxScrubMoves));
    } else if (how < 7 && !hit.changed.empty()) {
        const Thing& changed = hit.changed[size_t(rng_.range(0, int(hit.changed.size()) - 1))];
        std::vector<Thing> alike;
        for (const Thing& t : lookNow(s.carried).shown())
            if (!t.held && t.area() < kSceneryShare * kCanvasArea && t.like(changed)) alike.push_back(t);
        if (alike.empty()) return false;
        for (int visits = rng_.range(1, 4); visits > 0 && !s.left; --visits) {
            const Thing& t = alike[size_t(rng_.range(0, int(alike.size()) - 1))];
            const sp::Vec2 at = hit.finger + (t.centre() - changed.centre());
            if (slide(s, at)) scrub(s, at, float(rng_.range(4, 16)), rng_.range(20, 60));
        }
    } else {
        rows(s, *hitRegion(*s.memory), {0, 0}, rng_.range(kMinRows, kMaxRows));
    }
    if (s.effects > effectsBefore) return true;
    for (auto it = hits.begin(); it != hits.end(); ++it) {
        if (it->finger != hit.finger) continue;
        it->score /= 2;
        if (it->score < kForgetScore) hits.erase(it);
        break;
    }
    return true;
}

// Somewhere new: rows across scenery, a scrub on one place of it, or straight on to another thing (a
// slice onto an eye) and a little scrub there.
void Monkey::explore(Stroke& s, sp::Vec2 grip) {
    const int how = rng_.range(0, 9);
    if (how < 4) {
        rows(s, pickArea(), grip, rng_.range(kMinRows, kMaxRows));
    } else if (how < 7) {
        const sp::Vec2 at = inside(pickArea()) + grip;
        if (slide(s, at)) scrub(s, at, float(rng_.range(15, 45)), rng_.range(kMinScrubMoves, kMaxScrubMoves));
    } else {
        const std::vector<Thing> things = distinctThings(true);
        if (things.empty()) return;
        const sp::Vec2 at = things[size_t(rng_.range(0, int(things.size()) - 1))].centre() + grip;
        if (slide(s, at)) scrub(s, at, float(rng_.range(4, 16)), rng_.range(20, 60));
    }
}

void Monkey::rows(Stroke& s, const sp::Rect& area, sp::Vec2 grip, int count) {
    for (int row = 0; row < count; ++row) {
        const float y = area.minY() + area.size.height * (float(row) + 0.5f) / float(count);
        const bool rightwards = row % 2 == 0;
        if (!slide(s, sp::Vec2(rightwards ? area.minX() : area.maxX(), y) + grip)) return;
        if (!slide(s, sp::Vec2(rightwards ? area.maxX() : area.minX(), y) + grip)) return;
    }
}

// Back and forth around `at`; it goes on while things keep happening.
void Monkey::scrub(Stroke& s, sp::Vec2 at, float reach, int moves) {
    int end = moves;
    for (int i = 0; i < end && i < kLongestScrub; ++i) {
        const int effects = s.effects;
        if (!step(s, at + sp::Vec2(i % 2 ? reach : -reach, float(rng_.range(-8, 8))))) return;
        if (s.effects > effects) end = std::max(end, i + kKeepGoing);
    }
}

// A straight stroke to `to`; false once the held thing has left the finger.
bool Monkey::slide(Stroke& s, sp::Vec2 to) {
    const sp::Vec2 from = s.finger, d = to - from;
    const int steps = std::max(1, int(std::ceil(d.length() / kStrokeStep)));
    for (int i = 1; i <= steps; ++i)
        if (!step(s, from + d * (float(i) / float(steps)))) return false;
    return true;
}

bool Monkey::step(Stroke& s, sp::Vec2 to) {
    to = onScreen(to);
    game_.move(to);
    game_.frame();
    s.finger = to;
    if (++s.moves % kLookEvery == 0) lookDuring(s);
    return !s.left;
}

// What the drag has done since the last look: things changed or sounds played, and whether the held
// thing still follows the finger.
void Monkey::lookDuring(Stroke& s) {
    Look now = lookNow(s.carried);
    const Thing* held = now.find(s.held);
    if (!held || (held->centre() - (s.finger + s.grab)).length() > kLetGoDistance) s.left = true;
    const std::vector<Thing> changed = changes(s.last, now);
    const size_t sounds = soundsSoFar(), soundsBefore = s.soundsHeard;
    bool heard = false;
    const auto& records = game_.audio().records();
    for (size_t i = soundsBefore; i < sounds && i < records.size(); ++i)
        heard |= records[i].event.op == sp::AudioOp::PlayEffect;
    s.soundsHeard = sounds;
    s.last = std::move(now);
    for (const Thing& c : changed) s.did.insert(c.image.empty() ? c.key() : c.image);
    for (size_t i = soundsBefore; i < sounds && i < records.size(); ++i)
        if (records[i].event.op == sp::AudioOp::PlayEffect) s.did.insert("sound:" + records[i].event.file);
    if (changed.empty() && !heard && !s.left) return;
    ++s.effects;
    noteHit(s, changed);
}

void Monkey::noteHit(Stroke& s, const std::vector<Thing>& changed) {
    std::vector<Thing> what;
    for (const Thing& c : changed)
        if (c.area() < kSceneryShare * kCanvasArea && what.size() < kMostChanged) what.push_back(c);
    std::vector<Hit>& hits = s.memory->hits;
    for (Hit& h : hits) {
        if ((h.finger - s.finger).length() >= kSameHit) continue;
        h.score = std::min(kBestScore, h.score + 1);
        if (!what.empty()) h.changed = what;
        return;
    }
    if (hits.size() >= kMostHits) {
        auto weakest = std::min_element(hits.begin(), hits.end(),
                                        [](const Hit& a, const Hit& b) { return a.score < b.score; });
        hits.erase(weakest);
    }
    hits.push_back({s.finger, what, 1});
}

// The box around where the held thing did something, with a margin.
std::optional<sp::Rect> Monkey::hitRegion(const CarryMemory& m) const {
    if (m.hits.empty()) return std::nullopt;
    float x0 = m.hits[0].finger.x, x1 = x0, y0 = m.hits[0].finger.y, y1 = y0;
    for (const Hit& h : m.hits) {
        x0 = std::min(x0, h.finger.x), x1 = std::max(x1, h.finger.x);
        y0 = std::min(y0, h.finger.y), y1 = std::max(y1, h.finger.y);
    }
    const float w = std::max(kSmallestRegion, x1 - x0 + 2 * kRegionMargin);
    const float h = std::max(kSmallestRegion, y1 - y0 + 2 * kRegionMargin);
    return sp::Rect((x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
}

// Scenery a held thing is carried over: mostly the larger things of the scene (a face, a room),
// chosen by their size, clipped to the canvas; now and then any thing shown.
sp::Rect Monkey::pickArea() {
    std::vector<Thing> scenery;
    double total = 0;
    const std::vector<Thing> all = distinctThings(false);
    for (const Thing& t : all)
        if (t.area() > kSmallestScenery * kCanvasArea && t.area() < kLargestScenery * kCanvasArea) {
            scenery.push_back(t);
            total += t.area();
        }
    const sp::Rect canvas(0, 0, kCanvasWidth, kCanvasHeight);
    sp::Rect box = canvas;
    if (!scenery.empty() && rng_.range(0, 3) > 0) {
        double roll = rng_.uniform() * total;
        size_t i = 0;
        while (i + 1 < scenery.size() && (roll -= scenery[i].area()) >= 0) ++i;
        box = scenery[i].box;
    } else if (!all.empty()) {
        box = all[size_t(rng_.range(0, int(all.size()) - 1))].box;
    }
    sp::Rect r = box.intersection(canvas);
    if (r.size.width < 40 || r.size.height < 40) r = sp::Rect(box.midX() - 120, box.midY() - 120, 240, 240);
    return r;
}

}  // namespace sp_main
