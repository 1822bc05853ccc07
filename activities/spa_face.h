// The girl's face that the spa tools work on: the character, the eyebrows, the dirt patches, the
// pimples, the mask, the water drops, and the snapshot of the face that hides the mask until a
// brush rubs it away.
//
//   face.takeSnapshot();            // the face as it is now drawn over the mask
//   face.mask()->getTag() == sp_spa::kTagDone;   // a mask fully painted, ready to be washed
//   face.showDrops(true);           // lifted over the face while a drier is held
//
// The face knows nothing of the tools: each tool changes the parts it works on by its own rules.
#pragma once

#include <array>
#include <memory>

#include "activities/spa_layout.h"
#include "engine/core/sprite.h"
#include "engine/render/offscreen_canvas.h"

namespace sp_spa {

class SpaFace {
public:
    ~SpaFace();
    // The face is built in three steps of the scene's drawing order: the character and brows, then
    // (after the tray and the coverage points) the pimples, mask and dirt, and later the drops and
    // the snapshot as large as `canvas`, the background image.
    void buildFace(sp::Node* scene);
    void buildMaskAndDirt(sp::Node* scene);
    void buildDrops(sp::Node* scene);
    void buildSnapshot(sp::Node* scene, sp::Size canvas);

    // --- the snapshot ---
    // Clears it and draws the character, both dirt patches, both brows and the seven pimples, each
    // as it is now, and has the drawing done at once.
    void takeSnapshot();
    void clearSnapshot();
    sp::OffscreenCanvas& snapshot() { return *faceTexture; }
    const sp::OffscreenCanvas* snapshot() const { return faceTexture.get(); }
    const sp::Node* snapshotNode() const { return faceTexture ? faceTexture->node() : nullptr; }

    // --- page re-arming ---
    void wetDrops();     // opacity 255, tag 0: the driers have work again
    void rearmMask();    // opacity 255, tag 100: a mask must be painted again before a shower works
    // The drops lie under the background; while a drier is held they are lifted over the face.
    void showDrops(bool shown);

    sp::Sprite* mask() const { return maskSprite; }
    sp::Sprite* dirt(int patch) const { return dirt_[static_cast<size_t>(patch - 1)]; }  // 1 or 2
    sp::Sprite* pimple(int i) const { return pimples_[static_cast<size_t>(i)]; }          // 0..6
    const std::array<sp::Sprite*, kPimpleCount>& pimples() const { return pimples_; }
    sp::Sprite* leftEyebrow() const { return leftEyebrow_; }
    sp::Sprite* rightEyebrow() const { return rightEyebrow_; }
    sp::Sprite* waterDrops() const { return waterDrops_; }

private:
    sp::Sprite* character_ = nullptr;
    sp::Sprite* leftEyebrow_ = nullptr;
    sp::Sprite* rightEyebrow_ = nullptr;
    std::array<sp::Sprite*, kPimpleCount> pimples_{};
    sp::Sprite* maskSprite = nullptr;
    std::array<sp::Sprite*, 2> dirt_{};
    sp::Sprite* waterDrops_ = nullptr;
    std::unique_ptr<sp::OffscreenCanvas> faceTexture;
};

}  // namespace sp_spa
