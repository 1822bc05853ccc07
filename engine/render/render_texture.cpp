// Render textures: a GL texture with a framebuffer, shown through a sprite child.
#include "engine/render/render_texture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sp {

std::string joinPath(const std::string& directory, const std::string& fileName) {
    // An empty directory returns the name alone, since adding a slash would turn it into a path
    // from the root. "/data" and "/data/" both give "/data/a.png" for "a.png".
    if (directory.empty()) return fileName;
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

// The object is autoreleased, so a caller that wants to keep it must retain it or add it to a
// parent.
RenderTexture* RenderTexture::create(GlRenderer& renderer, int width, int height) {
    auto* rt = new RenderTexture(renderer, width, height);
    rt->autorelease();
    return rt;
}

// Negative sides become 0. A zero side or a failed texture leaves framebuffer_ at 0, the state the
// other methods test: the object stays usable as a node, but drawing does nothing and reading
// gives an empty image.
RenderTexture::RenderTexture(GlRenderer& renderer, int width, int height)
    : renderer_(renderer), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    anchor_ = {0.5f, 0.5f};
    cascadeOpacity_ = true;
    setContentSize(Size(static_cast<float>(width_), static_cast<float>(height_)));
    texture_ = width_ && height_ ? renderer_.createTexture(width_, height_, nullptr) : 0;
    framebuffer_ = texture_ ? renderer_.createFramebuffer(texture_) : 0;
    if (!framebuffer_) log("RenderTexture: cannot make a %d x %d target", width, height);

    // GL keeps the bottom row first, so the top of the image is at v = 1.
    // The sprite shows only the part drawn on since the last transparent clear (see end()).
    auto frame = std::make_shared<TextureFrame>();
    frame->trimmed = true;
    frame->texture = framebuffer_ ? texture_ : 0;
    frame->u0 = 0;
    frame->u1 = 1;
    frame->v0 = 1;
    frame->v1 = 0;
    frame->size = contentSize_;
    // frame_ keeps a share of the frame before the pointer is moved to the sprite, so that clear()
    // and end() can go on updating the drawn area after construction.
    frame_ = frame;
    sprite_ = Sprite::createWithFrame(std::move(frame));
    sprite_->setPosition(width_ * 0.5f, height_ * 0.5f);
    addChild(sprite_);
}

RenderTexture::~RenderTexture() {
    // Destroyed in the middle of a pass, the target must come off the renderer's stack before its
    // framebuffer goes. The framebuffer is then destroyed ahead of the texture it is attached to.
    if (drawing_) renderer_.popTarget();
    renderer_.destroyFramebuffer(framebuffer_, texture_);
    renderer_.destroyTexture(texture_);
}

GlRenderer::Target RenderTexture::target() const {
    return GlRenderer::Target{framebuffer_, width_, height_, contentSize_, texture_};
}

void RenderTexture::begin() {
    // Without a framebuffer drawing_ stays false, which makes the matching end() do nothing and
    // keeps pushes and pops paired.
    if (!framebuffer_) return;
    if (drawing_) {
        log("RenderTexture: begin() twice without end()");
        return;
    }
    drawing_ = true;
    renderer_.pushTarget(target());
}

void RenderTexture::beginWithClear(Color4B color) {
    begin();
    // Testing drawing_ skips the clear when begin() could not open a pass. If a pass was already
    // open, begin() only logs and the clear applies to that pass.
    if (drawing_) clear(color);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    // popTarget() returns the area drawn on in this pass. The union adds it to that of earlier
    // passes, because their pixels are still in the texture.
    frame_->content = frame_->content.unionWith(renderer_.popTarget());
}

void RenderTexture::clear(Color4B color) {
    if (!framebuffer_) return;
    // Quads queued before a clear inside begin()/end() still count as drawn at end(): more than
    // the truth, never less.
    frame_->content = color.a == 0 ? Rect() : Rect(0, 0, contentSize_.width, contentSize_.height);
    if (drawing_) {
        renderer_.clear(color);
        return;
    }
    // Outside a pass the target is pushed just for the clear. The area popTarget() returns is
    // dropped, as the content was already set above.
    renderer_.pushTarget(target());
    renderer_.clear(color);
    renderer_.popTarget();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    if (!drawing_) {
        log("RenderTexture: drawNode() outside begin()/end() draws nothing");
        return;
    }
    // Starting from the identity transform and full opacity leaves out whatever the node's parents
    // would have applied.
    node->visit(renderer_, Affine::identity(), 255);
}

Image RenderTexture::readPixels() {
    if (!framebuffer_) return Image();
    // Inside an open pass the target is already current, and popping it here would end the
    // caller's pass early. Only a target pushed by this method is popped.
    const bool wasDrawing = drawing_;
    if (!wasDrawing) renderer_.pushTarget(target());
    Image img = renderer_.readPixels(0, 0, width_, height_);
    if (!wasDrawing) renderer_.popTarget();
    return img;
}

// The result true means that the write was queued, not that the file exists; the outcome of the
// write reaches `done`.
bool RenderTexture::saveToFile(const std::string& directory, const std::string& fileName, PngWriteDone done) {
    Image img = readPixels();
    const std::string path = joinPath(directory, fileName);
    Engine* engine = Engine::currentOrNull();
    if (img.empty()) {
        log("PNG not saved: %s (the render texture has no pixels)", path.c_str());
        // Whoever waits for the completion hears of the failure too.
        if (engine && done) engine->mainQueue().post([done = std::move(done), path] { done(false, path); });
        return false;
    }
    // The image is moved, so the writer owns the pixels and this texture may be drawn on again or
    // destroyed meanwhile. Blending left them premultiplied, and the flag has the writer undo that
    // before encoding.
    renderer_.pngWriter().write(path, std::move(img), engine ? &engine->mainQueue() : nullptr, std::move(done),
                                PngAlpha::Premultiplied);
    return true;
}

}  // namespace sp
