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
    mask_ = addSprite(scene, kMask1Image, kMaskAt, kMaskZ);
    mask_->setOpacity(0);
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
    snapshot_ = sp::Engine::current().createCanvas(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    snapshot_->node()->setPosition(kCentre);
    scene->addChild(snapshot_->node(), kFaceTextureZ);
}

void SpaFace::takeSnapshot() {
    snapshot_->clear();
    snapshot_->begin();
    snapshot_->draw(character_);
    snapshot_->draw(dirt_[0]);
    snapshot_->draw(dirt_[1]);
    snapshot_->draw(leftEyebrow_);
    snapshot_->draw(rightEyebrow_);
    for (sp::Sprite* p : pimples_) snapshot_->draw(p);
    snapshot_->end();
}

void SpaFace::clearSnapshot() { snapshot_->clear(); }

void SpaFace::wetDrops() {
    waterDrops_->setOpacity(255);
    waterDrops_->setTag(kTagNone);
}

void SpaFace::rearmMask() {
    mask_->setOpacity(255);
    mask_->setTag(kTagReset);
}

void SpaFace::showDrops(bool shown) {
    waterDrops_->getParent()->reorderChild(waterDrops_, shown ? kDropsShownZ : 0);
    waterDrops_->setGlobalZOrder(shown ? 0 : kDropsOrder);
}

}  // namespace sp_spa
