// Room for a banner: the vertical share of the window it leaves to the scene, and the scene's scaling
// about its top edge, so the freed strip is at the bottom under the banner.
//
//   std::optional<float> r = sp_bridge::bannerRatio(90, 1136);   // 1 - 90/1136
//   sp_bridge::animateSceneScale(scene, *r);                      // 1 s to (1, r), pivot at the top
//   sp_bridge::fitScenesAboveBanner(director);                    // every scene pivots so, and starts
//                                                                 // shrunk while a banner shows
//
// Heights are pixels of the window; a height below 0 or above the window counts as 0 or the window.
#pragma once

#include <optional>

namespace sp {
class Director;
class Scene;
}  // namespace sp

namespace sp_bridge {

constexpr float kSceneScaleSeconds = 1.0f;
constexpr int kSceneScaleActionTag = 4600;

// 1 - h / H with h clamped into 0..H; nothing (and a log line) for a NaN height or a window height
// that is not above 0.
std::optional<float> bannerRatio(float bannerHeightPixels, float windowHeightPixels);

// Scales the scene to (1, ratio) over kSceneScaleSeconds about its top edge, replacing a scaling that
// is still under way.
void animateSceneScale(sp::Scene* scene, float ratio);
// The scene's pivot at the middle of its top edge (the anchor a scene scales about).
void pivotAtTop(sp::Scene* scene);
// Chained onto the director's onSceneStart: every scene pivots at its top as it starts, and one that
// starts while a banner shows takes the stored ratio at once, so none of its buttons lies under the
// strip until the next ratio is offered.
void fitScenesAboveBanner(sp::Director& director);

}  // namespace sp_bridge
