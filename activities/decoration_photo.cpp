// The photo of the subject taken at Done: the subject layer alone, at the background's size, at
// the scene's full height, saved as a PNG with alpha for the final view.
#include "activities/decoration_scene.h"

#include <cmath>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_canvas.h"

namespace sp_decor {

namespace {
constexpr sp::Vec2 kPhotoAt{320, 568};
}  // namespace

void DecorationScene::takePhoto() {
    sp::Engine& engine = sp::Engine::current();
    sp::Size size = background->getContentSize();
    if (size.width < 1 || size.height < 1) {
        // Without its background image the photo still has the canvas's size, so the final view
        // gets a picture of the subject rather than none.
        sp::log("Decoration: no background image to size the photo by; %s takes the canvas's size", content_.photoFile);
        size = engine.director().getWinSize();
    }
    photo = engine.createCanvas(static_cast<int>(std::trunc(size.width)), static_cast<int>(std::trunc(size.height)));
    if (sp::Scene* scene = engine.director().getRunningScene()) scene->setScaleY(1);
    photo->node()->setPosition(kPhotoAt);
    photo->begin();
    photo->draw(subjectLayer);
    photo->end();
    scale_Change();
    // A failed save is logged by the canvas; the scene leaves all the same.
    photo->saveToFile(content_.photoFile, {});
}

}  // namespace sp_decor
