// The draw-call counter of runs without a GPU leaves out what the GL renderer leaves out: sprites
// wholly outside the canvas or outside the clip they are drawn in.
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "main/draw_call_counter.h"

#include <gtest/gtest.h>

namespace {

sp::Sprite* square(uint32_t texture, sp::Vec2 at) {
    auto frame = std::make_shared<sp::TextureFrame>();
    frame->texture = texture;
    frame->size = {20, 20};
    sp::Sprite* s = sp::Sprite::createWithFrame(frame);
    s->setPosition(at);
    return s;
}

TEST(DrawCallCounter, CountsOnlyWhatCanShow) {
    sp::Engine engine;
    sp_main::DrawCallCounter counter;
    counter.setCanvas({640, 1136});
    sp::Node* root = sp::Node::create();
    root->retain();
    root->addChild(square(1, {100, 100}));
    root->addChild(square(2, {9500, 9400}));   // parked: another texture, but no call
    root->addChild(square(3, {650, 100}));     // half over the edge: drawn
    root->visit(counter, sp::Affine::identity(), 255);
    counter.pushClip(sp::Rect(0, 0, 50, 50));
    square(4, {30, 30})->visit(counter, sp::Affine::identity(), 255);
    square(5, {200, 200})->visit(counter, sp::Affine::identity(), 255);  // outside its clip
    counter.popClip();
    counter.endFrame();
    EXPECT_EQ(counter.lastFrameQuads(), 3);
    EXPECT_EQ(counter.lastFrameCalls(), 3);
    root->release();
}

}  // namespace
