// The mask brushes: a trail of eraser dots through the face snapshot, and the coverage that ends it.
#include "activities/spa_mask_brush.h"

#include "activities/mask_stroke.h"
#include "app/scene_conventions.h"

namespace sp_spa {

// Must run before makeEraser, which copies the frame, scale and colour of this sprite, and before
// move, which schedules the rub gate on scene_.
void MaskBrush::buildDot(sp::Node* scene) {
    scene_ = scene;
    brushDot = addSprite(scene, kDotImage, kDotTemplateAt, kDotZ);
    brushDot->setScale(kDotScale);
}

void MaskBrush::buildCoverage(sp::Node* scene) {
    for (size_t i = 0; i < coveragePoint.size(); ++i) {
        sp::Sprite* c = addSprite(scene, kCoverageImage, kCoveragePoints[i], 0, kCoverageOrder);
        c->setScale(kCoverageScale);
        // The points can stay hidden because probeTouches compares bounding boxes and does not
        // look at visibility.
        c->setVisible(false);
        c->setTag(kTagFresh);
        coveragePoint[i] = c;
    }
}

void MaskBrush::makeEraser() {
    // The dots clear the snapshot where it is opaque: ZERO, ONE_MINUS_DST_ALPHA (not ..._SRC_ALPHA).
    eraseBlend = {sp::blend::kZero, sp::blend::kOneMinusDstAlpha};
    // The eraser gets no parent here, so the RefPtr is what keeps it alive from one stroke to the
    // next.
    eraserDot.reset(sp::Sprite::createWithFrame(brushDot->getFrame()));
    eraserDot->setScale(brushDot->getScaleX(), brushDot->getScaleY());
    eraserDot->setColor(brushDot->getColor());
}

void MaskBrush::pick(int tool) {
    if (tool == 1) paint(1);
}

void MaskBrush::takeSecondBrush() { paint(5); }

void MaskBrush::paint(int tool) {
    face_.mask()->setTexture(tool == 1 ? kMask1Image : kMask2Image);
    kit_.onCloseEyes();
}

void MaskBrush::move(int tool, sp::Vec2 p) {
    ToolNodes& nodes = tray_.tool(tool);
    // Only the probe's scale is set in this method, not its position; the probe itself is handed
    // to drawMaskStroke below.
    kit_.scaleProbe(kBrushProbeScale);
    nodes.sprite->setGlobalZOrder(kBrushHeldOrder);
    strokePoint = p;
    nodes.sprite->setPosition(tool == 1 ? p : p + kBrush5Sprite);
    // The gate holds back the sound alone. Dots are drawn on each move, whether or not it is busy.
    if (kit_.probeTouches(face_.mask()) && !rubBusy.busy()) {
        rubBusy.close(scene_, [this](float dt) { rub_Sound(dt); });
        sp_app::playSound(kRubSound);
    }
    drawMaskStroke(face_.snapshot(), eraserDot.get(), eraseBlend, strokePrevPoint, strokePoint,
                   tool == 1 ? kBrush1Dot : kBrush5Dot, kit_.probe());
    // The next move continues from this end; without this, each segment would start again where
    // the finger went down.
    strokePrevPoint = strokePoint;
    for (sp::Sprite* c : coveragePoint) {
        // The tag lets a point count once, however often the finger comes back over it.
        if (c->getTag() == kTagDone || !kit_.probeTouches(c)) continue;
        ++coverageCount;
        c->setOpacity(0);
        c->setTag(kTagDone);
    }
    // One move can pass several points, so the count may jump over the limit: 19 plus 3 gives 22,
    // which still finishes at 21.
    if (coverageCount < kCoverageToFinish) return;
    coverageCount = 0;
    face_.clearSnapshot();
    face_.mask()->setOpacity(255);
    // Shower::move washes only a mask with this tag, so setting it is what hands the mask over to
    // the showers.
    face_.mask()->setTag(kTagDone);
    strokePoint = strokePrevPoint = {0, 0};
    kit_.finish(tool, nodes, {kit_.probe()}, true);
}

void MaskBrush::lift(int tool) { kit_.liftFromFace(tray_.tool(tool)); }

void MaskBrush::rub_Sound(float) { rubBusy.open(); }

// Leaves coverageCount as it is: with 10 already counted, 11 more points finish the brush unless
// restartCount is called too.
void MaskBrush::freshCoverage() {
    for (sp::Sprite* c : coveragePoint) {
        c->setTag(kTagFresh);
        c->setOpacity(255);
    }
}

}  // namespace sp_spa
