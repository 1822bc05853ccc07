// The way out of the game for grown-ups only: links to the store, the review mail, the share sheet and
// the rate popup go through here, so a child's tap alone never leaves the game.
//
//   sp_app::throughParentalGate(sp_app::kGateForMore, [this] { openLink(); });
//
// With the gate off (the default build) `passed` runs at once, as if there were no gate. With it on the
// gate wired in (sp_app::services().showParentalGate) asks its question and runs `passed` only on the
// right answer; a wrong answer or its close button leaves nothing to run.
#pragma once

#include <functional>

namespace sp_app {

// What a gate is asked for, as the trace names it.
constexpr char kGateForMore[] = "more";    // the maker's page in the store
constexpr char kGateForRate[] = "rate";    // the rate popup and its store page
constexpr char kGateForMail[] = "mail";    // the review mail
constexpr char kGateForShare[] = "share";  // the screenshot's share sheet

bool parentalGateOn();
void throughParentalGate(const char* purpose, std::function<void()> passed);

}  // namespace sp_app
