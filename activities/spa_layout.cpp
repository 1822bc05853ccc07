// The spa's tables and the small name and position helpers.
#include "activities/spa_layout.h"

#include "app/file_names.h"
#include "engine/core/engine.h"

namespace sp_spa {

const SpaTool kTools[kToolCount + 1] = {
    {},
    {0, {167, 154}, false, {167, 154}},  // mask brush 1
    {0, {444, 150}, true, {}},           // shower 1
    {1, {175, 142}, true, {}},           // pimple remover
    {1, {455, 190}, true, {}},           // hair dryer
    {2, {194, 163}, false, {175, 170}},  // mask brush 2
    {2, {444, 150}, true, {}},           // shower 2
    {3, {171, 142}, true, {}},           // eyebrow plucker
    {3, {439, 145}, true, {}},           // cucumber slices (the sprite is the second slice)
    {4, {315, 145}, false, {370, 150}},  // second drier
};

const sp::Vec2 kCoveragePoints[kCoverageCount] = {
    {262, 531}, {225, 572}, {191, 617}, {169, 675}, {231, 678}, {260, 625}, {147, 738},
    {152, 819}, {209, 846}, {273, 867}, {278, 801}, {339, 855}, {409, 827}, {338, 785},
    {373, 679}, {456, 678}, {411, 636}, {448, 598}, {401, 559}, {367, 521}, {312, 513},
    {297, 741}, {312, 680}, {486, 724}, {418, 679}};

const sp::Vec2 kPimples[kPimpleCount] = {{247, 551}, {238, 669}, {205, 841}, {412, 840},
                                         {338, 763}, {432, 664}, {411, 584}};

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
    const float x = 9000.0f + static_cast<float>(random.range(0, 999));
    const float y = 9000.0f + static_cast<float>(random.range(0, 999));
    return {x, y};
}

}  // namespace sp_spa
