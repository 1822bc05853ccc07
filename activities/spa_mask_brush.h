// The two mask brushes, tools 1 and 5: each paints its mask by rubbing the face snapshot away
// under the finger, and is done once it has passed 21 of the 25 coverage points over the face.
//
//   MaskBrush brushes(kit, face, tray);
//   brushes.startStroke(p);        // a touch began: the stroke starts where the finger went down
//   brushes.move(1, p);            // eraser dots from the last point to p, coverage, maybe done
//
// The rub sound starts at most once per 0.5 s (the gate `rubBusy`, reopened by rub_Sound).
#pragma once

#include <array>
#include <cstdint>

#include "activities/spa_face_tool.h"

namespace sp_spa {

class MaskBrush : public FaceTool {
public:
    using FaceTool::FaceTool;

    // The dot template (never on screen), the 25 coverage points, and the eraser made from the
    // template once the scene is built.
    void buildDot(sp::Node* scene);
    void buildCoverage(sp::Node* scene);
    void makeEraser();

    // Picked from its icon, brush 1 paints "mask_1.png"; brush 5 starts nothing and paints the mask
    // image as it is (mask 1 from the start or after brush 1).
    void pick(int tool) override;
    // Brush 5 taken by its sprite on the tray paints "mask_2.png".
    void takeSecondBrush();
    void move(int tool, sp::Vec2 p) override;
    void lift(int tool) override;
    void rub_Sound(float dt);

    void startStroke(sp::Vec2 p) { strokePoint = strokePrevPoint = p; }
    // A page change: every coverage point to be reached again; restartCount also forgets the count.
    void freshCoverage();
    void restartCount() { coverageCount = 0; }

    int32_t reached() const { return coverageCount; }
    sp::Vec2 lastPoint() const { return strokePrevPoint; }
    const std::array<sp::Sprite*, kCoverageCount>& coveragePoints() const { return coveragePoint; }
    sp::BlendFunc blend() const { return eraseBlend; }
    const sp::Sprite* eraser() const { return eraserDot.get(); }

private:
    void paint(int tool);

    sp::Node* scene_ = nullptr;
    sp::Sprite* brushDot = nullptr;
    // The eraser drawn for every dot of a stroke: one sprite reused, with brushDot's image and scale.
    sp::RefPtr<sp::Sprite> eraserDot;
    sp::BlendFunc eraseBlend;
    std::array<sp::Sprite*, kCoverageCount> coveragePoint{};
    int32_t coverageCount = 0;
    sp::Vec2 strokePoint, strokePrevPoint;  // a mask stroke's ends; both where the touch began at first
    SpaGate rubBusy{"rub_Sound", kRubSoundGap};
};

}  // namespace sp_spa
