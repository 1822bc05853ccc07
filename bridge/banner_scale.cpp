// Banner ratio and scene scaling.
#include "bridge/banner_scale.h"

#include <cmath>

#include "app/scene_conventions.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"

namespace sp_bridge {

// Turns a banner's height into the share of the window left to the scene and applies it as a
// vertical scale. Running scenes are animated, while starting ones are adjusted by a hook on the
// director. Both set the pivot at the top first, so that the free strip opens only at the bottom.
std::optional<float> bannerRatio(float bannerHeightPixels, float windowHeightPixels) {
    if (std::isnan(bannerHeightPixels)) {
        sp::log("Banner height is not a number; view scale unchanged");
        return std::nullopt;
    }
    // The negated comparison also catches a NaN height, leaving a finite, positive divisor.
    if (!(windowHeightPixels > 0) || std::isinf(windowHeightPixels)) {
        sp::log("Window height %g is unusable for a banner ratio; view scale unchanged",
                static_cast<double>(windowHeightPixels));
        return std::nullopt;
    }
    float h = bannerHeightPixels;
    if (h < 0 || h > windowHeightPixels) {
        const float clamped = h < 0 ? 0.0f : windowHeightPixels;
        sp::log("Banner height %g outside 0..%g; taken as %g", static_cast<double>(h),
                static_cast<double>(windowHeightPixels), static_cast<double>(clamped));
        h = clamped;
    }
    return 1.0f - h / windowHeightPixels;
}

void pivotAtTop(sp::Scene* scene) {
    if (scene) scene->setAnchorPoint({0.5f, 1.0f});
}

void animateSceneScale(sp::Scene* scene, float ratio) {
    if (!scene) return;
    pivotAtTop(scene);
    // Two scalings at once would both write the scene's scale.
    scene->stopAllActionsByTag(kSceneScaleActionTag);
    sp::Action* scale = sp::ScaleTo::create(kSceneScaleSeconds, 1.0f, ratio);
    scale->setTag(kSceneScaleActionTag);
    scene->runAction(scale);
}

void fitScenesAboveBanner(sp::Director& director) {
    // The earlier handler is kept and called last, when the scene is already adjusted.
    auto previous = director.onSceneStart;
    director.onSceneStart = [previous](sp::Scene* scene, float fade) {
        pivotAtTop(scene);
        sp_app::shrinkForBanner(scene);
        if (previous) previous(scene, fade);
    };
}

}  // namespace sp_bridge
