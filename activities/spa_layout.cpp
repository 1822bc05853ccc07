// The spa's tables and the small name and position helpers.
#include "activities/spa_layout.h"

#include "app/file_names.h"
#include "engine/core/engine.h"

namespace sp_spa {

namespace {
// Turns a content table row into the scene's form. The flag is inverted, and home is filled in
// even for a tool whose home is offscreen, where it is not meant to be used.
constexpr SpaTool tool(int n) {
    const table::Tool& t = table::kTools[n];
    return {t.page, vec(t.icon), !t.homeOnPanel, vec(t.home)};
}
}  // namespace

// The empty first entry lets a tool number serve as the index. A larger kToolCount needs a
// matching entry here, or the new tool is silently left zeroed.
const SpaTool kTools[kToolCount + 1] = {{}, tool(1), tool(2), tool(3), tool(4), tool(5), tool(6), tool(7), tool(8), tool(9)};

std::string toolIconImage(int tool) { return sp_app::fileName("Spa_penal_tool_1_%d.png", tool); }
std::string toolSpriteImage(int tool) { return sp_app::fileName("use_tool_%d.png", tool); }
std::string dirtImage(int patch) { return sp_app::fileName(kDirtImageFormat, patch); }

std::vector<std::string> praiseSounds() {
    std::vector<std::string> sounds;
    for (int n = 1; n <= kPraiseCount; ++n) sounds.push_back(sp_app::fileName(kPraiseFormat, n));
    return sounds;
}

sp::Vec2 offscreenPoint() {
    sp::Random& random = sp::Engine::current().random();
    // Separate statements fix the order of the two draws, x before y; draws of 250 and 7 give
    // (9250, 9007).
    const float x = 9000.0f + static_cast<float>(random.range(0, 999));
    const float y = 9000.0f + static_cast<float>(random.range(0, 999));
    return {x, y};
}

}  // namespace sp_spa
