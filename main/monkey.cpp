// The monkey: each event picked with the seeded random source, against the screen as it is now, and
// judged by what it changed; the summary of a run.
#include "main/monkey.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "bridge/host_natives.h"
#include "engine/ads/test_ad_overlay.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "main/monkey_mind.h"

namespace sp_main {

namespace {

constexpr double kMinGapSeconds = 0.05, kMaxGapSeconds = 0.6;
constexpr double kSettleSeconds = 2.0;
// A touched thing is judged by the scene running this long after the event (a Done button leaves
// a second after its tap).
constexpr double kLookSeconds = 1.2;
// A node covering more than this share of the canvas is scenery to drag over, not a thing to pick.
constexpr float kSceneryShare = 0.5f;

// How much a child wants to tap a thing: one not touched yet in this visit draws it most, one that
// just appeared more still; touches that do nothing new bore it. A thing whose touch went back to a
// scene reached before this one is touched a few times in a thousand as often; the back key, once it
// went back, is pressed a fiftieth as often.
constexpr double kNovelInterest = 3, kFreshInterest = 3, kDullest = 0.05, kWorkBonus = 2;
constexpr double kBackwardsWeight = 0.003, kBackKeyOdds = 0.02;
// To carry: a thing never tried; one that never followed the finger; one that did, by how often its
// carrying made something happen.
constexpr double kUntriedCarry = 2, kStaysPut = 0.3, kFollowsCarry = 1, kWorkedCarry = 4;
// An event that changes this many things shows a new view: what bored the child there bores it less.
constexpr size_t kNewViewChanges = 8;
// Where a touch leads on: to a scene left through a button that popped up alone (one this far from
// anything else that appeared with it), rarely; to one played in longer than the least played of
// those it knows a way to, less (the ratio of the events played there, each plus this many).
constexpr float kAloneDistance = 200;
constexpr double kFinishedWeight = 0.05, kFamiliarEvents = 100;

// What a child does, and how often: mostly taps on things and drags; odd events are rare. Between
// taps on things and drags the share leans to the one that works in the scene, within these bounds.
constexpr int kPerMille = 1000, kTapThingShare = 350, kCarryShare = 480;
constexpr double kLeastLean = 0.25, kMostLean = 1.5, kMostCarries = 0.9;
constexpr double kLongestTripSeconds = 1.5;  // in the background
constexpr int kAdCloseOdds = 4;              // of taps on a closable ad, all but one go to its X
constexpr float kSpotSize = 64;              // units: the squares a lift that led back marks

}  // namespace

// --- events ---

void Monkey::act() {
    sp::AdSimulation& sim = game_.ads().simulation();
    if (sim.fullScreen()) {
        // A full-screen ad takes every touch: tap about, and on its X once it shows one.
        const sp::Rect box = game_.ads().overlay()->closeButtonBox();
        game_.tap(sim.canClose() && rng_.range(1, kAdCloseOdds) > 1 ? sp::Vec2(box.midX(), box.midY()) : anywhere());
        return;
    }
    // What popped up in the scene before is judged when the touch that left it is (after the scene
    // changed): forgotten only now.
    if (game_.runningScreen() != screen_) popped_.clear();
    screen_ = game_.runningScreen();
    playedIn_[screen_] += 1;
    const Look seen = lookNow();
    notice(seen);
    touched_.reset();
    lifted_.reset();
    const size_t sounds = soundsSoFar();
    const Event event = pickEvent();
    play(event);
    game_.advance(kLookSeconds);
    const bool worked = judge(screen_, seen, sounds);
    Habits& h = habits_[screen_];
    if (event == Event::TapThing) {
        h.taps += 1;
        h.tapsWorked += worked;
    } else if (event == Event::Carry) {
        h.carries += 1;
        h.carriesWorked += worked;
    }
}

// What is shown now that was not when the last event began; a button that pops up on its own, not
// with a panel of others, is one a child remembers.
void Monkey::notice(const Look& seen) {
    fresh_.clear();
    std::unordered_set<const sp::Node*> shownNow;
    for (const Thing& t : seen.things) {
        if (!shownLast_.count(t.node)) fresh_.insert(t.node);
        shownNow.insert(t.node);
    }
    // The first look at a scene shows nothing fresh: everything is new alike.
    if (fresh_.size() == shownNow.size()) fresh_.clear();
    shownLast_.swap(shownNow);
    std::vector<Thing> arrived;
    for (const Thing& t : seen.distinct())
        if (fresh_.count(t.node) && t.area() < kSceneryShare * kCanvasArea) arrived.push_back(t);
    for (const Thing& t : arrived) {
        bool alone = true;
        for (const Thing& other : arrived)
            alone &= other.node == t.node || (other.centre() - t.centre()).length() > kAloneDistance;
        if (alone) popped_.insert(t.node);
    }
}

// Between taps and drags the monkey leans to what works in this scene (dragging tools, tapping
// through trays).
Monkey::Event Monkey::pickEvent() {
    static constexpr std::pair<Event, int> kEventMix[] = {
        {Event::TapThing, kTapThingShare}, {Event::TapSpot, 50},  {Event::TapAnywhere, 30}, {Event::Carry, kCarryShare},
        {Event::TwoFingers, 30},           {Event::Back, 3},      {Event::Trip, 20},        {Event::HostNative, 37},
    };
    int roll = rng_.range(0, kPerMille - 1);
    Event picked = Event::HostNative;
    for (const auto& [event, perMille] : kEventMix)
        if ((roll -= perMille) < 0) {
            picked = event;
            break;
        }
    if (picked != Event::TapThing && picked != Event::Carry) return picked;
    const Habits& h = habits_[screen_];
    const double tapRate = (h.tapsWorked + 1) / (h.taps + 2), carryRate = (h.carriesWorked + 1) / (h.carries + 2);
    const double lean = std::clamp(carryRate / tapRate, kLeastLean, kMostLean);
    const double carryShare = std::min(kMostCarries, lean * kCarryShare / (kCarryShare + kTapThingShare));
    return rng_.uniform() < carryShare ? Event::Carry : Event::TapThing;
}

void Monkey::play(Event event) {
    switch (event) {
        case Event::TapThing: tap(pickPoint(true, Purpose::Tap)); break;
        case Event::TapSpot: tap(pickPoint(false, Purpose::Tap)); break;
        case Event::TapAnywhere: tap(anywhere()); break;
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

void Monkey::sceneStarted(const std::string& name) {
    if (!depth_.count(name)) depth_[name] = lastScene_.empty() ? 0 : depth(lastScene_) + 1;
    lastScene_ = name;
    // A new visit: its things are new to the child, whatever their nodes' addresses.
    touches_.clear();
    shownLast_.clear();
}

void Monkey::pause() { game_.advance(kMinGapSeconds + rng_.uniform() * (kMaxGapSeconds - kMinGapSeconds)); }

std::string Monkey::broken() {
    if (!game_.runningScene()) return "no scene is running";
    if (Which_Level < 1 || Which_Level > sp_app::kLevelCount) return "Which_Level left 1 to 5";
    if (game_.runningScreen().empty()) return "the running scene holds no screen";
    return {};
}

// --- attention ---

// The things shown, but for a picture on the thing that holds it: a button and its picture are one
// thing to a child.
std::vector<Thing> Monkey::distinctThings(bool small) const {
    std::vector<Thing> out;
    for (const Thing& t : lookNow().distinct())
        if (!small || t.area() < kSceneryShare * kCanvasArea) out.push_back(t);
    return out;
}

double Monkey::interest(const Thing& t, Purpose purpose) {
    double w = 1;
    if (purpose == Purpose::Carry) {
        auto c = carries_.find(place(t));
        if (c == carries_.end() || c->second.tries == 0) w = kUntriedCarry;
        else if (c->second.follows == 0) w = kStaysPut;
        else w = kFollowsCarry + kWorkedCarry * c->second.worked / c->second.follows;
        // Carried again and again in this visit without doing anything new, it bores the child.
        if (auto m = touches_.find(t.node); m != touches_.end() && m->second.carries > 0)
            w *= (1 + kWorkBonus * m->second.carriesWorked) / (1 + m->second.carries);
    } else {
        auto m = touches_.find(t.node);
        if (m == touches_.end() || m->second.uses == 0) w = kNovelInterest;
        else w = std::max(kDullest, (1 + kWorkBonus * m->second.worked) / (1 + m->second.uses));
    }
    if (fresh_.count(t.node)) w *= kFreshInterest;
    // A way back is never new to the child.
    if (wayBack_.count(place(t)) || wayBack_.count(spotOf(t.centre()))) w = std::min(w, 1.0) * kBackwardsWeight;
    if (auto led = ledTo_.find(place(t)); led != ledTo_.end()) w *= leadsOn(led->second);
    return w;
}

// How much a child wants to go where a touch led before: little, to a scene it left through a button
// that popped up there on its own (a Done: the scene is done); less, the longer it played there
// than in the least played scene it knows a way to from here.
double Monkey::leadsOn(const std::string& scene) {
    if (finished_.count(scene)) return kFinishedWeight;
    double least = playedIn_[scene];
    for (const auto& [from, to] : ledTo_)
        if (from.compare(0, screen_.size() + 1, screen_ + "@") == 0) least = std::min(least, playedIn_[to]);
    const double ratio = (playedIn_[scene] + kFamiliarEvents) / (least + kFamiliarEvents);
    return 1 / (ratio * ratio);
}

std::optional<Thing> Monkey::pickThing(bool small, Purpose purpose) {
    std::vector<Thing> things = distinctThings(small);
    if (things.empty() && small) things = distinctThings(false);
    if (things.empty()) return std::nullopt;
    std::vector<double> weights;
    double total = 0;
    for (const Thing& t : things) total += weights.emplace_back(interest(t, purpose));
    double roll = rng_.uniform() * total;
    size_t i = 0;
    while (i + 1 < things.size() && (roll -= weights[i]) >= 0) ++i;
    if (!touched_) touched_ = Touched{things[i].node, place(things[i])};
    return things[i];
}

// The centre of a thing picked, or anywhere on the canvas when the scene shows nothing.
sp::Vec2 Monkey::pickPoint(bool small, Purpose purpose) {
    if (std::optional<Thing> t = pickThing(small, purpose)) return t->centre();
    return {float(rng_.range(0, int(kCanvasWidth))), float(rng_.range(0, int(kCanvasHeight)))};
}

// What the event's first touch did: a scene it went back to makes its place one to avoid; within
// the scene, whether it did something this thing had not done before (the same trick again bores a
// child). An event that changed much shows a new view, and what bored the child there bores it less.
bool Monkey::judge(const std::string& before, const Look& seen, size_t soundsBefore) {
    if (!touched_) return false;
    const std::string after = game_.runningScreen();
    if (after != before) {
        if (depth(after) >= depth(before)) {
            ledTo_[touched_->place] = after;
        } else if (!touched_->node) {
            backDepth_ = std::min(backDepth_, depth(before));
        } else {
            if (popped_.count(touched_->node)) finished_.insert(before);
            wayBack_.insert(touched_->place);
            // A button that works where the finger lifts (a menu's) may lie elsewhere than the
            // thing first touched: the lift's spot is one to avoid too.
            if (lifted_) wayBack_.insert(spotOf(*lifted_));
        }
        return true;
    }
    if (!touched_->node) return false;
    // Touched again, a thing taken for a way back that stayed here is forgiven.
    wayBack_.erase(touched_->place);
    if (lifted_) wayBack_.erase(spotOf(*lifted_));
    // What the touch did, as a child tells it apart: the pictures of what changed, the sounds heard.
    std::set<std::string> did;
    const std::vector<Thing> changed = changes(seen, lookNow());
    for (const Thing& c : changed) did.insert(c.image.empty() ? c.key() : c.image);
    const auto& records = game_.audio().records();
    for (size_t i = soundsBefore; i < records.size(); ++i)
        if (records[i].event.op == sp::AudioOp::PlayEffect) did.insert("sound:" + records[i].event.file);
    TouchMemory& m = touches_[touched_->node];
    bool worked = false;
    for (const std::string& d : did) worked |= m.seen.insert(d).second;
    m.uses += 1;
    m.worked += worked;
    if (changed.size() < kNewViewChanges) return worked;
    for (auto& [node, memory] : touches_) {
        if (node == touched_->node) continue;
        memory.uses /= 2;
        memory.worked /= 2;
        memory.carries /= 2;
        memory.carriesWorked /= 2;
    }
    return worked;
}

// --- odd events ---

// The back key, learned like a thing: once it went back from a scene, it is seldom pressed in a
// scene as deep or deeper.
void Monkey::backKey() {
    if (depth(screen_) >= backDepth_ && rng_.uniform() >= kBackKeyOdds) return;
    touched_ = Touched{nullptr, screen_ + "@back"};
    game_.back();
}

void Monkey::twoFingers() {
    const sp::Vec2 a = pickPoint(true, Purpose::Tap), b = anywhere();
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
    // Two fingers at once teach nothing: the child cannot tell which did what.
    touched_.reset();
}

void Monkey::hostNative() {
    static const char* const kOddArguments[] = {"", "0", "-1", "120", "1e40", "nan", "inf", "12abc",
                                                "\xff\xfe", "999999999999"};
    const auto& names = sp_bridge::hostNativeNames();
    const std::string& name = names[size_t(rng_.range(0, int(names.size()) - 1))];
    const char* arg = kOddArguments[rng_.range(0, int(std::size(kOddArguments)) - 1)];
    ScriptRunner::callNativeFromHostThread(name, arg);
    game_.frame();
}

// --- small helpers ---

void Monkey::tap(sp::Vec2 p) {
    game_.tap(p);
    lifted_ = p;
}

std::string Monkey::spotOf(sp::Vec2 p) const {
    return screen_ + "@spot " + std::to_string(int(std::floor(p.x / kSpotSize))) + "," +
           std::to_string(int(std::floor(p.y / kSpotSize)));
}

sp::Vec2 Monkey::anywhere() { return {float(rng_.range(-20, 660)), float(rng_.range(-20, 1156))}; }

sp::Vec2 Monkey::inside(const sp::Rect& r) {
    return {r.minX() + float(rng_.uniform()) * r.size.width, r.minY() + float(rng_.uniform()) * r.size.height};
}

size_t Monkey::soundsSoFar() const { return game_.audio().records().size(); }

int Monkey::depth(const std::string& scene) const {
    auto it = depth_.find(scene);
    return it == depth_.end() ? 0 : it->second;
}

// --- the run ---

namespace {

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
    Monkey monkey(game, seed);
    const sp::ListenerId heard = game.sceneStarted().add([&](sp::Scene* scene, float) {
        report.scenesReached.insert(sp_app::screenName(scene));
        monkey.sceneStarted(sp_app::screenName(scene));
    });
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
    game.sceneStarted().remove(heard);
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
