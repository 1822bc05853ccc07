// The content tables' points (content/, which knows no engine) as the engine's vectors.
//
//   sp::Vec2 at = vec(sp_content::spa::kCharacter.at);   // found by its argument's namespace
#pragma once

#include "content/level_content.h"
#include "engine/core/geometry.h"

namespace sp_content {

constexpr sp::Vec2 vec(Point p) { return {p.x, p.y}; }

}  // namespace sp_content
