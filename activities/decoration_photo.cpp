// The photo of the subject taken at Done.
#include "activities/decoration_scene.h"

namespace sp_decor {

void DecorationScene::takePhoto() {}

}  // namespace sp_decor
