// The player's inputs and their script.
#include "main/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/log.h"

namespace sp_main {

// Feeds touches to the game and writes each one down as a timed script line, so that a run can be
// replayed. An input is recorded before the frame that handles it runs, because running the frame
// would change the time written. The last touch point is kept in finger, from which slides start
// and at which lifts happen, so a press should come before either.
void Player::record(const char* verb, sp::Vec2 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", game_.time() - GameSession::kFrameSeconds / 2, verb, p.x, p.y);
    script_.push_back(line);
}

void Player::tap(sp::Vec2 p) {
    record("tap", p);
    game_.tap(p);
}

void Player::tapOn(const sp::Node* node) {
    // The parent is needed as well as the node, since it converts the node's box to scene
    // coordinates.
    if (!node || !node->getParent()) {
        sp::log("Player: nothing to tap on %s", game_.runningScreen().c_str());
        return;
    }
    tap(centreOf(node));
}

void Player::press(sp::Vec2 p) {
    finger = p;
    record("down", p);
    game_.down(p);
    game_.frame();
}

void Player::moveTo(sp::Vec2 p) {
    finger = p;
    record("move", p);
    game_.move(p);
    game_.frame();
}

void Player::lift() {
    record("up", finger);
    game_.up(finger);
    game_.frame();
}

void Player::slide(sp::Vec2 to, float step) {
    const sp::Vec2 from = finger;
    // At least one move is made even when the finger is already there. A slide of 20 units with
    // step 8 rounds 2.5 up to 3 moves of about 6.7 units.
    const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
    // Measures from the saved start, because moveTo overwrites finger; the last fraction is 1,
    // which ends the slide on the target.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

void Player::back() {
    char line[64];
    std::snprintf(line, sizeof line, "%.4f back", game_.time() - GameSession::kFrameSeconds / 2);
    script_.push_back(line);
    game_.back();
}

bool Player::waitFor(const std::string& screen, double limit) {
    // The limit counts game time, not real time.
    const double until = game_.time() + limit;
    while (game_.runningScreen() != screen && game_.time() < until) game_.frame();
    if (game_.runningScreen() == screen) return true;
    sp::log("Player: %s did not come (still on %s)", screen.c_str(), game_.runningScreen().c_str());
    return false;
}

// Uses the node's position, which can differ from the middle of its box found by centreOf.
sp::Vec2 Player::worldOf(const sp::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

sp::Vec2 Player::centreOf(const sp::Node* node) {
    const sp::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

bool Player::writeScript(const std::string& path, const std::string& header, double endTime) const {
    std::ofstream out(path);
    // The header goes out exactly as given, so it must bring its own line break or the first input
    // would join its last line.
    out << header;
    for (const std::string& line : script_) out << line << "\n";
    char end[64];
    std::snprintf(end, sizeof end, "%.4f quit\n", endTime);
    out << end;
    return bool(out);
}

}  // namespace sp_main
