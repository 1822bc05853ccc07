// The spa's tool tray: its pages, arrows and tools, and the slide from page to page.
#include "activities/spa_tray.h"

#include "app/scene_conventions.h"
#include "engine/core/actions.h"

namespace sp_spa {

// Pages sit side by side, page k at k times kPageWidth, so the strip shows page k when its own x
// is -k * kPageWidth. It starts at 0, matching pageNo_ 0.
void SpaTray::buildStrip(sp::Node* scene) {
    pageStrip_ = sp::Layer::create();
    pageStrip_->setPosition(0, 0);
    scene->addChild(pageStrip_, 0);
    for (size_t k = 0; k < panelPage.size(); ++k) {
        panelPage[k] = sp::Layer::create();
        panelPage[k]->setPosition(kPageWidth * static_cast<float>(k), kPageY);
        panelPage[k]->setGlobalZOrder(kPageOrder);
        pageStrip_->addChild(panelPage[k], 0);
    }
}

void SpaTray::buildArrows(sp::Node* scene) {
    nextArrow_ = addSprite(scene, kArrowImage, kNextArrowAt, 0, kArrowOrder);
    nextArrow_->setScale(kArrowStartScale);
    prevArrow_ = addSprite(scene, kArrowImage, kPrevArrowAt, 0, kArrowOrder);
    prevArrow_->setScale(kArrowStartScale);
    prevArrow_->setFlippedX(true);
    // Page 0 has nothing before it. The opacity is also the arrow's state: onArrow accepts a press
    // only at kCurrent.
    prevArrow_->setOpacity(kDimmed);
}

void SpaTray::buildTools() {
    for (int n = 1; n <= kToolCount; ++n) {
        const SpaTool& t = kTools[n];
        ToolNodes& nodes = tool(n);
        nodes.home = t.homeOffscreen ? offscreenPoint() : t.home;
        nodes.icon = addSprite(page(t.page), toolIconImage(n), t.icon, 0, kIconOrder);
        // A starting value only: showPageIcons sets each icon again from its tool's page.
        nodes.icon->setOpacity(n <= 2 ? kCurrent : kOtherPage);
        nodes.sprite = addSprite(page(t.page), toolSpriteImage(n), nodes.home, 0, kToolOrder);
    }
}

// A hit returns true even when the arrow can't turn the page, so the caller ends the touch there
// instead of trying the tools. On a miss, usable is left untouched.
bool SpaTray::onArrow(int direction, sp::Vec2 p, bool* usable) const {
    const sp::Sprite* arrow = direction > 0 ? nextArrow_ : prevArrow_;
    if (!sp_app::hits(arrow, p)) return false;
    *usable = stripStill() && arrow->getOpacity() == kCurrent;
    return true;
}

void SpaTray::slide(int direction) {
    pageNo_ += direction;
    sp::Sprite* pressed = direction > 0 ? nextArrow_ : prevArrow_;
    sp::Sprite* other = direction > 0 ? prevArrow_ : nextArrow_;
    other->setOpacity(kCurrent);
    pressed->runAction(sp::Sequence::create({sp::ScaleTo::create(kArrowPressSeconds, kArrowPressScale),
                                             sp::ScaleTo::create(kArrowPressSeconds, kArrowRestScale)}));
    // The target is relative to where the strip is now, so call this only while it is still;
    // starting mid-slide would leave it between pages. From page 1 at -kPageWidth, Next goes to -2
    // * kPageWidth and Previous to 0.
    const float x = pageStrip_->getPositionX() - kPageWidth * static_cast<float>(direction);
    pageStrip_->runAction(sp::MoveTo::create(kPageSlideSeconds, {x, 0}));
    // pageNo_ is already the new page here: going back from 1 gives 0, which dims Previous.
    if (pageNo_ == (direction > 0 ? kPageCount - 1 : 0)) pressed->setOpacity(kDimmed);
}

// Reads pageNo_, so a page turn must call slide first.
void SpaTray::showPageIcons() {
    for (int n = 1; n <= kToolCount; ++n) tool(n).icon->setOpacity(kOtherPage);
    for (int n = 1; n <= kToolCount; ++n)
        if (kTools[n].page == pageNo_) tool(n).icon->setOpacity(kCurrent);
}

bool SpaTray::iconPickable(int n, sp::Vec2 p) const {
    const sp::Sprite* icon = tool(n).icon;
    return icon->getOpacity() == kCurrent && sp_app::hits(icon, p);
}

bool SpaTray::spriteTakable(const sp::Sprite* sprite, sp::Vec2 p, bool stripStill) {
    return stripStill && sprite->getOpacity() == kCurrent && sp_app::hits(sprite, p);
}

}  // namespace sp_spa
