// The parental gate: over the running scene, a panel asks for the product of two digits from 2 to 9
// and offers three numbered answers. The right one lets the way out go on; a wrong one, the close
// button or the back key close the gate and nothing leaves the game. While it is up it takes every
// touch and the back key, so nothing beneath it reacts.
//
//   ParentalGate::show(sp_app::kGateForMore, [] { ...open the store page... });   // what the wiring
//   // hands to sp_app::throughParentalGate when the gate is on
//
// The question and the order of the answers come from the engine's seeded random source. The journal
// gets {"state":"shown","for":...,"question":"7x6","choices":[42,36,48]}, then "passed" or "failed".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

struct GateQuestion {
    static constexpr int kLowest = 2, kHighest = 9;
    int left = 0, right = 0;
    std::array<int, 3> choices{};  // in the order shown, left to right
    int answerIndex = 0;           // which of them is left x right
    // Two digits, then two wrong answers a step off the right one (a neighbour in the table, so a
    // guess by size does not give it away), then the right one's place among the three.
    static GateQuestion make(sp::Random& random);
};

class ParentalGate : public sp::Layer {
public:
    static constexpr char kName[] = "ParentalGate";
    static constexpr int kZ = 6000;  // over the rate popup (5000), under the banner placeholder
    static constexpr int kChoiceCount = 3;

    // Puts a gate over the running scene, unless one is up already (then the new ask is refused).
    static void show(const char* purpose, std::function<void()> passed);
    static ParentalGate* create(const std::string& purpose, std::function<void()> passed);

    void onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event);
    void onKeyReleased(sp::KeyCode key, sp::Event* event);

    const std::string& purpose() const { return purpose_; }
    const GateQuestion& question() const { return question_; }

    sp::Sprite* dimBackground = nullptr;
    sp::Sprite* backPanel = nullptr;
    sp::Sprite* closeButton = nullptr;
    sp::Sprite* answerButton[kChoiceCount] = {};

private:
    ParentalGate() = default;
    bool initFor(const std::string& purpose, std::function<void()> passed);
    void buildQuestionRow();
    void buildAnswers();
    // Closes the gate once; `passed` runs after it is gone, on the right answer only.
    void finish(bool rightAnswer);

    std::string purpose_;
    std::function<void()> passed_;
    GateQuestion question_;
    bool finished_ = false;
};
