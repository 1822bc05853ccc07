// The monkey's mind, shared by its two files: what it remembers of the things it touched and of the
// things it carried, and the seeded choices it makes with that. monkey.cpp picks the events, taps and
// odd events; monkey_carry.cpp picks things up and works them over the scene.
//
//   Monkey monkey(game, seed);
//   monkey.act();            // one event against the screen as it is now
//   monkey.broken();         // "" while the game holds
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "main/game_session.h"
#include "main/monkey_sight.h"

namespace sp_main {

// What the monkey remembers of one thing it touched during this visit to its scene.
struct TouchMemory {
    double uses = 0;     // touches; halved whenever the scene shows a new view
    double worked = 0;   // touches that did something new, halved with them
    std::set<std::string> seen;  // what its touches did: pictures of what changed, sounds
    double carries = 0, carriesWorked = 0;  // drags begun on it, those that did something new
    std::set<std::string> carrySeen;        // what carrying it did
};

// The first thing an event touched: its node (null for the back key) and its place, the scene with
// its picture (or its key when it shows none).
struct Touched {
    const sp::Node* node = nullptr;
    std::string place;
};

// Where a carried thing made something happen: the finger then, and what changed there.
struct Hit {
    sp::Vec2 finger;
    std::vector<Thing> changed;  // for their boxes and pictures; their nodes are not followed
    double score = 1;            // up when it works again, down when it does not
};

// What the monkey remembers of picking up one thing, by scene and Thing::key().
struct CarryMemory {
    double tries = 0;     // drags begun on it
    double follows = 0;   // drags in which something followed the finger
    double worked = 0;    // drags in which the carried thing made something happen
    std::vector<Hit> hits;
};

// How taps and drags have done in one scene: the child leans to what works there.
struct Habits {
    double taps = 0, tapsWorked = 0, carries = 0, carriesWorked = 0;
};

// One drag of a carried thing, from the pick-up to the lift.
struct Stroke {
    sp::Vec2 finger;
    const sp::Node* held = nullptr;  // the largest thing carried; compared, never followed
    std::vector<const sp::Node*> carried;  // all that moves with the finger
    sp::Vec2 grab;                   // from the finger to the held thing's centre
    Look last;                       // the scene at the last look
    size_t soundsHeard = 0;
    int moves = 0;
    int effects = 0;                 // looks that saw something happen
    bool left = false;               // the held thing stopped following (its work done, snapped, gone)
    std::set<std::string> did;       // pictures of what changed, sounds heard
    CarryMemory* memory = nullptr;
};

class Monkey {
public:
    Monkey(GameSession& game, uint64_t seed) : game_(game), rng_(seed) {}

    void act();
    void pause();
    // A scene's depth is one more than that of the scene it was first reached from.
    void sceneStarted(const std::string& name);
    // What must hold after any event; the broken rule, or "".
    std::string broken();

private:
    enum class Event { TapThing, TapSpot, TapAnywhere, Carry, TwoFingers, Back, Trip, HostNative };
    enum class Purpose { Tap, Carry };

    void notice(const Look& seen);
    Event pickEvent();
    void play(Event event);

    // --- attention (monkey.cpp) ---
    std::vector<Thing> distinctThings(bool small) const;
    double interest(const Thing& t, Purpose purpose);
    std::optional<Thing> pickThing(bool small, Purpose purpose);
    sp::Vec2 pickPoint(bool small, Purpose purpose);
    // Things alike to the eye are one to carry and to avoid: the scene with the picture (its key when
    // it shows none).
    std::string place(const Thing& t) const { return screen_ + "@" + (t.image.empty() ? t.key() : t.image); }
    bool judge(const std::string& before, const Look& seen, size_t soundsBefore);
    double leadsOn(const std::string& scene);

    // --- odd events (monkey.cpp) ---
    void backKey();
    void twoFingers();
    void hostNative();

    // --- carrying (monkey_carry.cpp) ---
    void carry();
    std::vector<Thing> followers(const Look& before, const Look& after, sp::Vec2 moved) const;
    void workPass(Stroke& s, sp::Vec2 grip);
    bool exploit(Stroke& s);
    void explore(Stroke& s, sp::Vec2 grip);
    void rows(Stroke& s, const sp::Rect& area, sp::Vec2 grip, int count);
    void scrub(Stroke& s, sp::Vec2 at, float reach, int moves);
    bool slide(Stroke& s, sp::Vec2 to);
    void glide(sp::Vec2& finger, sp::Vec2 to);
    bool step(Stroke& s, sp::Vec2 to);
    void lookDuring(Stroke& s);
    void noteHit(Stroke& s, const std::vector<Thing>& changed);
    sp::Rect pickArea();
    std::optional<sp::Rect> hitRegion(const CarryMemory& m) const;

    void tap(sp::Vec2 p);
    // The square of the canvas around `p`, in this scene.
    std::string spotOf(sp::Vec2 p) const;
    sp::Vec2 anywhere();
    sp::Vec2 inside(const sp::Rect& r);
    Look lookNow(const std::vector<const sp::Node*>& held = {}) const { return lookAt(game_.runningScene(), held); }
    size_t soundsSoFar() const;
    int depth(const std::string& scene) const;

    GameSession& game_;
    sp::Random rng_;
    std::string screen_;                       // the running screen when the event began
    // This visit's things, by node: looked up, never walked in an order that could steer a choice.
    std::unordered_map<const sp::Node*, TouchMemory> touches_;
    std::unordered_set<const sp::Node*> shownLast_;  // shown when the last event began
    std::unordered_set<const sp::Node*> fresh_;      // shown now, not then
    std::map<std::string, CarryMemory> carries_;     // by place, kept from visit to visit
    std::map<std::string, Habits> habits_;           // by scene
    std::set<std::string> wayBack_;            // places and spots whose touch led back to an earlier scene
    std::map<std::string, std::string> ledTo_; // places whose touch led on, to that scene
    std::map<std::string, double> playedIn_;   // scene -> events played in it
    std::set<std::string> finished_;           // scenes left through a button that popped up alone
    std::unordered_set<const sp::Node*> popped_;  // this visit's buttons that popped up alone
    std::map<std::string, int> depth_;         // scene -> steps from the first scene
    std::string lastScene_;
    std::optional<Touched> touched_;
    std::optional<sp::Vec2> lifted_;           // where the event's last finger lifted
    int backDepth_ = 1 << 30;                  // the back key went back from a scene this deep
};

}  // namespace sp_main
