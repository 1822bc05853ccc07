// Clip nodes: a scissor rectangle around a subtree.
#include "engine/widgets/clip_node.h"

#include "engine/core/render_types.h"

namespace sp {

ClipNode* ClipNode::create(const Rect& clip) {
    auto* n = new ClipNode();
    n->autorelease();
    n->clip_ = clip;
    return n;
}

// The clip rectangle needs this node's own transform, but Node::visit takes the parent's matrix,
// so it gets parentToWorld unchanged. Hidden nodes return before pushClip, keeping push and pop
// paired.
void ClipNode::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) return;
    const Affine world = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(world.applyToRect(clip_));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

}  // namespace sp
