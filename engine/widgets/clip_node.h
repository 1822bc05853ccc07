// A node whose children draw only inside a rectangle of its own space: a window onto a picture
// that is larger than the window (a magnified part of a scene, say).
//
//   auto* window = sp::ClipNode::create(sp::Rect(82, 500, 476, 366));
//   popup->addChild(window, 2);
//   window->addChild(magnified);   // what lies outside the rectangle is not drawn
//
// Only drawing is clipped: bounding boxes and touches are the children's own.
#pragma once

#include "engine/core/node.h"

namespace sp {

class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& clip);

    void setClipRect(const Rect& clip) { clip_ = clip; }
    const Rect& getClipRect() const { return clip_; }

    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

private:
    Rect clip_;
};

}  // namespace sp
