// The spa's face: its sprites, the snapshot over the mask, and the drops lifted while a drier works.
#include "activities/spa_face.h"

#include "activities/spa_tool_kit.h"
#include "engine/core/engine.h"

namespace sp_spa {

SpaFace::~SpaFace() = default;

void SpaFace::buildFace(sp::Node* scene) {
    character_ = addSprite(scene, kCharacterImage, kCharacterAt);
    leftEyebrow_ = addSprite(scene, kBrowLeftImage, kBrowLeftAt, kBrowZ);
    rightEyebrow_ = addSprite(scene, kBrowRightImage, kBrowRightAt, kBrowZ);
}

void SpaFace::buildMaskAndDirt(sp::Node* scene) {
    for (int i = 0; i < kPimpleCount; ++i) pimples_[static_cast<size_t>(i)] = addSprite(scene, kPimpleImage, kPimples[i]);
    maskSprite = addSprite(scene, kMask1Image, kMaskAt, kMaskZ);
    // Fully transparent until a later step raises the opacity; rearmMask() sets it to 255.
    maskSprite->setOpacity(0);
    dirt_[0] = addSprite(scene, dirtImage(1), kDirt1At);
    dirt_[1] = addSprite(scene, dirtImage(2), kDirt2At);
}

void SpaFace::buildDrops(sp::Node* scene) {
    waterDrops_ = addSprite(scene, kWaterDropsImage, kWaterDropsAt, 0, kDropsOrder);
    waterDrops_->setTag(kTagNone);
}

void SpaFace::buildSnapshot(sp::Node* scene, sp::Size canvas) {
    // As large as the background image, so its pixels are the scene's design units.
    if (canvas.width <= 0 || canvas.height <= 0) canvas = {kCentre.x * 2, kCentre.y * 2};
    // Centred on the scene at the same size, the canvas lets each sprite be drawn at its own scene
    // position and land exactly over itself.
    faceTexture = sp::Engine::current().createCanvas(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    faceTexture->node()->setPosition(kCentre);
    scene->addChild(faceTexture->node(), kFaceTextureZ);
}

// Needs buildSnapshot() first. The old picture is cleared because drawing adds to what is there,
// and the draw calls run from back to front. The mask is left out: the canvas stands at z 35,
// above the mask's 30, and so covers it with a bare face.
void SpaFace::takeSnapshot() {
    faceTexture->clear();
    faceTexture->begin();
    faceTexture->draw(character_);
    faceTexture->draw(dirt_[0]);
    faceTexture->draw(dirt_[1]);
    faceTexture->draw(leftEyebrow_);
    faceTexture->draw(rightEyebrow_);
    for (sp::Sprite* p : pimples_) faceTexture->draw(p);
    faceTexture->end();
}

void SpaFace::clearSnapshot() { faceTexture->clear(); }

void SpaFace::wetDrops() {
    // Both values matter: Drier::move() skips drops tagged kTagDone, and finishes at once when the
    // opacity is already 25 or less.
    waterDrops_->setOpacity(255);
    waterDrops_->setTag(kTagNone);
}

void SpaFace::rearmMask() {
    maskSprite->setOpacity(255);
    maskSprite->setTag(kTagReset);
}

void SpaFace::showDrops(bool shown) {
    waterDrops_->getParent()->reorderChild(waterDrops_, shown ? kDropsShownZ : 0);
    // The global order outranks the local z. At -30 the drops stay behind everything of order 0;
    // at 0 their local z of 36 decides, just above the snapshot's 35.
    waterDrops_->setGlobalZOrder(shown ? 0 : kDropsOrder);
}

}  // namespace sp_spa
