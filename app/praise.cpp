// The praise list and its draw.
#include "app/praise.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sp_app {

// Draws a random praise sound, either through the gate or directly, with choices_ kept at or above
// the number of sounds.
PraiseList::PraiseList(std::vector<std::string> sounds, uint32_t choices)
    : sounds_(std::move(sounds)), choices_(choices) {
    if (choices_ < sounds_.size()) {
        sp::log("Praise: %u choices for %zu sounds; drawing over all the sounds", choices_, sounds_.size());
        choices_ = static_cast<uint32_t>(sounds_.size());
    }
}

void PraiseList::play(sp::Node* owner) {
    // The gate closes before the draw, so a silent draw also uses up the gap.
    if (!gate_.tryStart(owner)) return;
    playUngated();
}

void PraiseList::playUngated() {
    // Zero only when the list is empty too; the modulo below would divide by zero.
    if (choices_ == 0) return;
    const uint32_t r = sp::Engine::current().random().next() % choices_;
    if (r < sounds_.size()) playSound(sounds_[r]);
}

}  // namespace sp_app
