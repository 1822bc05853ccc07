// Drawing only what changed on the screen: the frame's screen quads are recorded as a full redraw
// would draw them, held back until the frame ends, and drawn inside a few scissored boxes around what
// differs from the picture already on the screen.
#include <algorithm>
#include <cstring>

#include "engine/render/gl.h"
#include "engine/render/gl_renderer.h"

namespace sp {

namespace {
// As in gl_renderer.cpp: a batch this large hands its first half to the GL early.
constexpr size_t kHandOverQuads = 8192;

// Tells whether two neighbouring quads can go out in one draw call. The clip rectangles are
// compared only when both quads are clipped, because recordScreen() fills in `clip` for clipped
// quads alone.
bool sameRun(const DrawnQuad& a, const DrawnQuad& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clipped == b.clipped && a.nearest == b.nearest &&
           a.tinted == b.tinted && (!a.clipped || std::memcmp(&a.clip, &b.clip, sizeof a.clip) == 0);
}
}  // namespace

// Forgetting on the way out means a later switch back on doesn't compare against a picture
// recorded before the pause.
void GlRenderer::setDamageDrawing(bool on) {
    damageDrawing_ = on;
    if (!on) damage_.forget();
}

void GlRenderer::forgetScreen() { damage_.forget(); }

// Only notes the choice and drops the recorded picture. The canvas that stands in for a window
// that loses its pixels is made or dropped by the next fitOwnScreen().
void GlRenderer::setScreenKeepsPixels(bool keeps) {
    screenKeepsPixels_ = keeps;
    damage_.forget();
}

uint32_t GlRenderer::versionOf(uint32_t texture) {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second.version;
}

// A clear joins the record as an item with `clears` set, so it keeps its place among the quads.
// While the frame is held back, nothing reaches the GL here. If recording goes on after an early
// release, the clear is both recorded and carried out at once.
void GlRenderer::clearScreen(Color4B color) {
    clearPending_ = false;
    if (!drawsScreen()) return;
    if (recordsScreen()) {
        DrawnQuad d;
        d.clears = 1;
        d.color = color;
        damage_.add(d);
        if (holding_) return;
    }
    bindAndClear(screen_, color);
}

// Works run by run: texture, version, blend, clip, filter and tint are filled in once, then each
// quad of the run is added with its own four vertices. Storing the version makes a quad differ
// from last frame's when its texture's pixels changed, even if its vertices did not.
void GlRenderer::recordScreen(const Vertex* verts, const QuadState* states, size_t count) {
    uint32_t texture = 0, version = 0;
    for (size_t first = 0; first < count;) {
        const Run run = runFrom(states, first, count);
        const size_t end = run.end;
        const QuadState& s = states[first];
        // The choices a full draw makes for the whole run are part of each quad: a quad whose run
        // now filters otherwise is drawn again.
        const bool nearest = runIsNearest(s.texture, verts + first * 4, end - first, screen_);
        // Consecutive runs often share a texture, so the map lookup is repeated only when the
        // texture changes.
        if (s.texture != texture) {
            texture = s.texture;
            version = versionOf(texture);
        }
        DrawnQuad d;
        d.texture = s.texture;
        d.version = version;
        d.blend = run.blend;
        d.clipped = s.clip != 0;
        if (d.clipped) d.clip = clips_[s.clip];
        d.nearest = nearest;
        d.tinted = run.tinted;
        for (size_t q = first; q < end; ++q) {
            std::copy(verts + q * 4, verts + q * 4 + 4, d.v);
            damage_.add(d);
        }
        first = end;
    }
}

// Must be called before the texture's pixels change: the held quads have to be drawn first, and
// only then does the texture get a new version. Quads recorded earlier keep the old number, so the
// same quad recorded later compares as different.
void GlRenderer::textureChanging(uint32_t texture) {
    // Held-back screen quads may sample the texture: they are drawn with the pixels they were given.
    if (holding_ && !damage_.current().empty()) releaseHeldScreen();
    // Texture 0 has no version to raise, so the flag stands in for it and finishScreen() forgets
    // the picture.
    if (texture == 0) {
        unknownTargetDrawn_ = true;
        return;
    }
    auto it = textures_.find(texture);
    if (it != textures_.end()) it->second.version = ++lastVersion_;
}

// Gives up on partial drawing for this frame and draws what is recorded so far over the whole
// target. `holding_` is cleared first, so a nested call returns at once and clears that follow are
// drawn directly.
void GlRenderer::releaseHeldScreen() {
    if (!holding_) return;
    holding_ = false;
    drawDeferred();
    drawRecorded(damage_.target());
}

// Replays the record inside one box. Quads are collected until a clear comes up, drawn, and then
// the clear is carried out, which keeps the recorded order. For the whole target the bounds test
// is skipped.
void GlRenderer::drawRecorded(const ScreenBox& box) {
    if (box.empty()) return;
    const bool whole = box == damage_.target();
    const std::vector<DrawnQuad>& items = damage_.current();
    damagedQuads_.clear();
    for (const DrawnQuad& q : items) {
        if (!q.clears) {
            if (whole || !damage_.boundsOf(q).intersection(box).empty()) damagedQuads_.push_back(&q);
            continue;
        }
        drawRecordedQuads(damagedQuads_.data(), damagedQuads_.size(), box);
        damagedQuads_.clear();
        if (whole) {
            bindAndClear(screen_, q.color);
        } else {
            // glClear ignores the viewport but obeys the scissor, so the scissor is what confines
            // the clear to this box and spares the rest of the picture.
            glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
            glViewport(screen_.x, screen_.y, screen_.width, screen_.height);
            scissorScreen(box);
            setClearColor(q.color);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    drawRecordedQuads(damagedQuads_.data(), damagedQuads_.size(), box);
    damagedQuads_.clear();
    // Leaves the GL as other drawing expects it: no scissor left over from the last box, and the
    // current target bound again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
}

void GlRenderer::scissorScreen(const ScreenBox& box) {
    // Boxes are the frame's pixels; the frame may lie inside its framebuffer (the letterbox).
    glEnable(GL_SCISSOR_TEST);
    // With the frame at x = 40 in its framebuffer, a box from 10 to 110 becomes a scissor at x =
    // 50, 100 pixels wide.
    glScissor(screen_.x + box.x0, screen_.y + box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

void GlRenderer::drawRecordedQuads(const DrawnQuad* const* quads, size_t count, const ScreenBox& box) {
    if (count == 0) return;
    damagedVerts_.resize(count * 4);
    // The chosen quads are scattered over the record. Copied side by side, quad q starts at vertex
    // q * 4, so a run can be drawn by its first index and length.
    for (size_t q = 0; q < count; ++q) std::copy(quads[q]->v, quads[q]->v + 4, damagedVerts_.begin() + q * 4);
    const Target& t = screen_;
    bindBatch(t, damagedVerts_.data(), count);
    const bool whole = box == damage_.target();
    // 10000 quads are handed over at 5000; below the limit SIZE_MAX is never reached.
    const size_t handOverAt = count >= kHandOverQuads ? count / 2 : SIZE_MAX;
    const GlProgram* boundProgram = nullptr;
    uint32_t boundTexture = 0;
    // No real blend pair has these values, so the first run cannot be taken as already bound.
    BlendFunc boundBlend{UINT32_MAX, UINT32_MAX};
    for (size_t first = 0; first < count;) {
        const DrawnQuad& s = *quads[first];
        size_t end = first + 1;
        while (end < count && sameRun(*quads[end], s)) ++end;
        const GlProgram& program = programs_[s.tinted][ignoresSourceColour(s.blend)];
        if (&program != boundProgram) {
            glUseProgram(program.id);
            // Maps design units to clip space: at a width of 640, x = 0 gives -1 and x = 640 gives
            // 640 * 2 / 640 - 1 = 1.
            glUniform4f(program.projection, 2.0f / t.design.width, 2.0f / t.design.height, -1.0f, -1.0f);
            boundProgram = &program;
        }
        if (s.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, s.texture);
            boundTexture = s.texture;
        }
        setFilter(s.texture, s.nearest);
        bindBlend(s.blend, boundBlend);
        if (whole && !s.clipped) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            // A clipped quad must stay within both its own clip and the box being redrawn, so the
            // two are intersected.
            ScreenBox scissor = s.clipped ? damage_.scissorOf(s.clip) : damage_.target();
            if (!whole) scissor = scissor.intersection(box);
            scissorScreen(scissor);
        }
        drawRun(first, end - first, true, false, handOverAt);
        first = end;
    }
}

// Ends the frame. If it was still held, only the changed boxes are drawn; if it was released early
// or damage drawing is off, the whole target counts as drawn. Two boxes of 100 x 50 and 20 x 20
// give 5400 pixels.
void GlRenderer::finishScreen() {
    const bool held = holding_;
    holding_ = false;
    frameChanged_ = false;
    if (!drawsScreen()) return;  // an unread frame: the screen keeps its picture
    long long drawn = damage_.target().area();
    if (!damageDrawing_) {
        damage_.forget();
    } else {
        if (held) {
            const std::vector<ScreenBox>& boxes = damage_.changed();
            if (!boxes.empty()) drawDeferred();
            drawn = 0;
            for (const ScreenBox& box : boxes) {
                drawRecorded(box);
                drawn += box.area();
            }
        }
        // Comes after the boxes are drawn, because drawRecorded() still reads the current record.
        damage_.commit();
        // What such a target holds may be sampled by the screen unseen: the next frame is drawn whole.
        if (unknownTargetDrawn_) damage_.forget();
    }
    frame_.screenPixelsDrawn = drawn;
    // `presentAgain_` makes one frame count as changed even when no pixel was drawn, and is then
    // used up.
    frameChanged_ = drawn > 0 || presentAgain_;
    presentAgain_ = false;
    if (ownScreenFramebuffer_ && frameChanged_) copyOwnScreen();
}

// Keeps the existing canvas when its size still fits; otherwise it is destroyed and, if still
// wanted, made anew. A new canvas holds no picture yet, so the damage record is forgotten and the
// next frame is drawn whole.
void GlRenderer::fitOwnScreen(int widthPx, int heightPx) {
    const bool wanted = !screenKeepsPixels_ && widthPx > 0 && heightPx > 0;
    if (ownScreenFramebuffer_ && wanted && widthPx == ownScreenWidth_ && heightPx == ownScreenHeight_) return;
    if (ownScreenFramebuffer_) {
        destroyFramebuffer(ownScreenFramebuffer_, ownScreenTexture_);
        destroyTexture(ownScreenTexture_);
        ownScreenFramebuffer_ = ownScreenTexture_ = 0;
        ownScreenWidth_ = ownScreenHeight_ = 0;
    }
    if (!wanted) return;
    ownScreenTexture_ = createTexture(widthPx, heightPx, nullptr);
    ownScreenFramebuffer_ = ownScreenTexture_ ? createFramebuffer(ownScreenTexture_) : 0;
    if (ownScreenFramebuffer_) {
        ownScreenWidth_ = widthPx;
        ownScreenHeight_ = heightPx;
    } else if (ownScreenTexture_) {
        // Without a canvas of its own the window is drawn whole each frame, as its buffers want.
        destroyTexture(ownScreenTexture_);
        ownScreenTexture_ = 0;
    }
    damage_.forget();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
}

void GlRenderer::copyOwnScreen() {
    if (!ownScreenFramebuffer_) return;
    const Size design = screen_.design;
    const Target window{windowFramebuffer_, screen_.width, screen_.height, design, 0, windowOriginX_, windowOriginY_};
    // Texture row 0 goes to the bottom edge, which is where GL keeps the first row of a
    // framebuffer, so the copy stays upright.
    const Vertex quad[4] = {{0, 0, 0, 0, 0xffffffff},
                            {design.width, 0, 1, 0, 0xffffffff},
                            {0, design.height, 0, 1, 0xffffffff},
                            {design.width, design.height, 1, 1, 0xffffffff}};
    bindBatch(window, quad, 1);
    glDisable(GL_SCISSOR_TEST);
    // The copy has to replace the window's pixels, alpha included, rather than mix with them.
    // Blending is switched on again below for later draws.
    glDisable(GL_BLEND);
    const GlProgram& program = programs_[false][false];
    glUseProgram(program.id);
    glUniform4f(program.projection, 2.0f / design.width, 2.0f / design.height, -1.0f, -1.0f);
    glBindTexture(GL_TEXTURE_2D, ownScreenTexture_);
    setFilter(ownScreenTexture_, true);
    drawRun(0, 1, true, false, SIZE_MAX);
    glEnable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
}

}  // namespace sp
