// Batching, sorting, clipping and targets of the GLES2 renderer.
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/render/gl.h"
#include "engine/render/gl_programs.h"

namespace sp {

namespace {

// 16-bit indices reach 65,536 vertices: longer runs are drawn in pieces of this many quads.
constexpr size_t kQuadsPerDraw = 16384;
constexpr size_t kInitialQuads = 4096;
// A software GL like llvmpipe (and a tiling GPU) starts drawing only what has been flushed to it, and
// sends nothing while the rest of a batch is still being set up on the submitting thread. A batch of
// this many quads or more is flushed once at its half, so that the drawing of the first half overlaps
// the setting up of the second. Worth one draw call more, and only for batches this large.
constexpr size_t kHandOverQuads = 8192;
// Render-texture work kept back in unread frames is drawn once it reaches this many quads (a few
// megabytes), handed to the GL by this many at a time.
constexpr size_t kMostDeferredQuads = 8192;
constexpr size_t kDeferredQuadsPerFlush = 4096;
// Bytes of zeros a new texture without pixels is cleared with at a time.
constexpr size_t kMostClearBandBytes = 256 * 1024;
constexpr GLuint kPosition = GlProgram::kPosition, kTexCoord = GlProgram::kTexCoord, kColor = GlProgram::kColor;
constexpr uint32_t kOpaqueWhite = 0xffffffff;

}  // namespace

GlRenderer::GlRenderer() {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0) maxTextureSize_ = maxSize;
    makeDeviceObjects();
    const uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = createTexture(1, 1, white);

    vertices_.reserve(kInitialQuads * 4);
    sortedVertices_.reserve(kInitialQuads * 4);
    states_.reserve(kInitialQuads);
    sortedStates_.reserve(kInitialQuads);
    order_.reserve(kInitialQuads);
    clips_.reserve(16);
    clips_.push_back(Rect());
    clipStack_.reserve(16);
    clipIndices_.reserve(16);
    targets_.reserve(8);
    // The screen is always the bottom target, so drawing into a render texture before the first frame
    // is told apart from drawing on the screen.
    targets_.push_back(SavedTarget{screen_, {}, {}});
}

void GlRenderer::makeDeviceObjects() {
    for (bool tinted : {false, true})
        for (bool cutout : {false, true}) programs_[tinted][cutout] = buildGlProgram(tinted, cutout);

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<uint16_t> indices(kQuadsPerDraw * 6);
    for (size_t q = 0; q < kQuadsPerDraw; ++q) {
        const auto v = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 2), uint16_t(v + 1),
                                  uint16_t(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
}

GlRenderer::~GlRenderer() {
    writer_.waitIdle();
    for (const auto& [tex, info] : textures_) {
        const GLuint t = tex;
        glDeleteTextures(1, &t);
    }
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    for (const auto& pair : programs_)
        for (const GlProgram& p : pair) glDeleteProgram(p.id);
}

// --- frames ---

void GlRenderer::beginFrame(int widthPx, int heightPx, Size design, Color4B clearColor, int originX, int originY) {
    GLint fb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    // The own canvas may still be bound from the frame before: the window's buffer is the one it was copied to.
    if (!ownScreenFramebuffer_ || static_cast<uint32_t>(fb) != ownScreenFramebuffer_)
        windowFramebuffer_ = static_cast<uint32_t>(fb);
    if (originX != windowOriginX_ || originY != windowOriginY_) presentAgain_ = true;
    windowOriginX_ = originX;
    windowOriginY_ = originY;
    fitOwnScreen(widthPx, heightPx);
    // The own canvas holds the frame alone; the window's buffer has it at the letterbox's origin.
    if (ownScreenFramebuffer_) {
        screen_ = Target{ownScreenFramebuffer_, widthPx, heightPx, design, 0, 0, 0};
    } else {
        screen_ = Target{static_cast<uint32_t>(fb), widthPx, heightPx, design, 0, originX, originY};
    }
    // A swapped buffer drawn on straight (no own canvas could be made) holds no known picture.
    const bool unknownBuffer = !screenKeepsPixels_ && !ownScreenFramebuffer_;
    if (unknownBuffer || screen_.framebuffer != lastScreenFramebuffer_ || screen_.x != lastScreenX_ ||
        screen_.y != lastScreenY_)
        damage_.forget();
    lastScreenFramebuffer_ = screen_.framebuffer;
    lastScreenX_ = screen_.x;
    lastScreenY_ = screen_.y;
    damage_.begin(widthPx, heightPx, design);
    holding_ = damageDrawing_;
    unknownTargetDrawn_ = false;
    targets_.clear();
    targets_.push_back(SavedTarget{screen_, {}, {}});
    frame_ = FrameStats{};
    // Both left until the screen's first drawing: the frame's logic runs after beginFrame() and may
    // ask for a capture, and a frame that starts with an opaque quad over the whole canvas needs no
    // clear.
    screenDecided_ = false;
    clearPending_ = true;
    clearColor_ = clearColor;
}

// The first call fixes the answer for the rest of the frame, so a frame is never half sent. With
// skipping on, a capture must be queued before that first call for this frame's screen quads to be
// drawn.
bool GlRenderer::drawsScreen() {
    if (!screenDecided_) {
        screenDrawn_ = !skipUnreadFrames_ || !captures_.empty();
        screenDecided_ = true;
    }
    return screenDrawn_;
}

void GlRenderer::endFrame() {
    flush();
    if (clearPending_) clearScreenNow();
    finishScreen();
    frame_.textureBytes = textureBytes_;
    frame_.textures = static_cast<int>(textures_.size());
    // The screen's own canvas is no render texture.
    frame_.framebuffers = static_cast<int>(framebuffers_.size()) - (ownScreenFramebuffer_ ? 1 : 0);
    last_ = frame_;
    if (captures_.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    Image shot = readPixels(screen_.x, screen_.y, screen_.width, screen_.height);
    for (size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
    // Swapped out first: a take that asks for another capture gets the next frame's picture.
    std::vector<std::function<void(Image)>> takes;
    takes.swap(captures_);
    for (size_t i = 0; i < takes.size(); ++i) {
        // Each request gets its own copy; the last one takes the pixels.
        takes[i](i + 1 == takes.size() ? std::move(shot) : shot);
    }
}

void GlRenderer::waitForDrawing() {
    flush();
    uint8_t pixel[4];
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void GlRenderer::captureNextFrame(std::string path, MainQueue& queue, PngWriteDone done) {
    // Capturing `this` works because the callback is stored in the renderer itself. The queue is
    // held by address, so it must outlive the save.
    captureNextFrame([this, path = std::move(path), q = &queue, done = std::move(done)](Image shot) mutable {
        writer_.write(std::move(path), std::move(shot), q, std::move(done));
    });
}

// Requests wait in order for the next endFrame(), so one made while a frame is being built gets
// that same frame.
void GlRenderer::captureNextFrame(std::function<void(Image)> take) { captures_.push_back(std::move(take)); }

// --- submission ---

void GlRenderer::submit(const QuadCommand& quad) {
    if (!states_.empty() && quad.globalZ != states_.back().globalZ) mixedZ_ = true;
    vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
    const bool tinted = quad.v[0].rgba != kOpaqueWhite || quad.v[1].rgba != kOpaqueWhite ||
                        quad.v[2].rgba != kOpaqueWhite || quad.v[3].rgba != kOpaqueWhite;
    constexpr uint32_t kAlpha = 0xff000000u;
    const bool solid = quad.texture == 0 && (quad.v[0].rgba & quad.v[1].rgba & quad.v[2].rgba & quad.v[3].rgba & kAlpha) == kAlpha;
    states_.push_back(QuadState{quad.texture ? quad.texture : whiteTexture_, quad.blend, currentClip_, tinted, solid,
                                quad.globalZ});
}

void GlRenderer::pushClip(const Rect& worldRect) {
    // A nested clip can only shrink the area, never reach outside its parent.
    const Rect r = clipStack_.empty() ? worldRect : clipStack_.back().intersection(worldRect);
    clipStack_.push_back(r);
    // clips_ only grows between flushes, because queued quads refer to it by index. Pushing A then
    // B gives indices 1 and 2; popping B makes 1 current again but leaves B in place for its
    // quads.
    clips_.push_back(r);
    currentClip_ = static_cast<uint32_t>(clips_.size() - 1);
    clipIndices_.push_back(currentClip_);
}

void GlRenderer::popClip() {
    if (clipStack_.empty()) {
        log("GlRenderer: popClip without pushClip");
        return;
    }
    clipStack_.pop_back();
    clipIndices_.pop_back();
    currentClip_ = clipIndices_.empty() ? 0 : clipIndices_.back();
}

// Rebuilds the list from the clips still open, which renumbers them. It may run only when no quads
// are queued, or their indices would point at other rectangles.
void GlRenderer::resetClipsAfterFlush() {
    clips_.resize(1);
    clipIndices_.clear();
    for (const Rect& r : clipStack_) {
        clips_.push_back(r);
        clipIndices_.push_back(static_cast<uint32_t>(clips_.size() - 1));
    }
    currentClip_ = clipIndices_.empty() ? 0 : clipIndices_.back();
}

Rect GlRenderer::visibleArea() const {
    const Size design = currentTarget().design;
    const Rect target(0, 0, design.width, design.height);
    return clipStack_.empty() ? target : target.intersection(clipStack_.back());
}

// --- drawing ---

const GlRenderer::Target& GlRenderer::currentTarget() const {
    // Before the first beginFrame() the stack is empty, and the screen's default target is used.
    return targets_.empty() ? screen_ : targets_.back().target;
}

void GlRenderer::flush() {
    const size_t n = states_.size();
    if (n == 0) return;
    const Target& t = currentTarget();
    const bool toScreen = targets_.size() <= 1;

    const Vertex* verts = vertices_.data();
    const QuadState* states = states_.data();
    if (mixedZ_) {
        // Sorting indices with the submission index as the tie-break keeps equal z in tree order
        // without std::stable_sort's scratch allocation.
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0u);
        std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
            const float za = states_[a].globalZ, zb = states_[b].globalZ;
            return za < zb || (za == zb && a < b);
        });
        sortedVertices_.resize(n * 4);
        sortedStates_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const uint32_t k = order_[i];
            std::copy(vertices_.begin() + k * 4, vertices_.begin() + k * 4 + 4, sortedVertices_.begin() + i * 4);
            sortedStates_[i] = states_[k];
        }
        verts = sortedVertices_.data();
        states = sortedStates_.data();
    }

    // What lies beneath the last quad that hides the whole target is never seen: it is left out.
    size_t hidden = 0;
    bool covered = false;
    for (size_t i = n; i-- > 0 && !covered;) {
        covered = coversOpaquely(states[i], verts + i * 4, t.design);
        if (covered) hidden = i;
    }
    verts += hidden * 4;
    states += hidden;
    size_t shown = n - hidden;
    frame_.quadsHidden += static_cast<int>(hidden);
    shown = leaveOutOffTarget(verts, states, shown, t.design);
    if (!toScreen) targets_.back().drawn = targets_.back().drawn.unionWith(boundsOf(verts, states, shown, t.design));

    const bool toGl = sendsToGl();
    if (toScreen && clearPending_) {
        if (covered) {
            clearPending_ = false;
            ++frame_.clearsSkipped;
        } else {
            clearScreenNow();
        }
    }
    if (!toScreen && shown > 0) textureChanging(t.texture);
    const bool records = toScreen && recordsScreen();
    if (records) recordScreen(verts, states, shown);
    if (records && holding_) {
        // Counted as drawn; drawn at the frame's end where the frame changed the screen.
        drawBatch(t, verts, states, shown, clips_.data(), false, true);
    } else if (defers()) {
        // Counted now, as a drawn batch would be; drawn when something needs its pixels.
        drawBatch(t, verts, states, shown, clips_.data(), false, true);
        defer(t, verts, states, shown);
    } else {
        if (toGl) drawDeferred();
        drawBatch(t, verts, states, shown, clips_.data(), toGl, true);
    }

    frame_.quads += static_cast<int>(n);
    totalQuads_ += n;
    vertices_.clear();
    states_.clear();
    mixedZ_ = false;
    resetClipsAfterFlush();
}

void GlRenderer::drawBatch(const Target& t, const Vertex* verts, const QuadState* states, size_t shown,
                           const Rect* clips, bool toGl, bool counts) {
    if (toGl) bindBatch(t, verts, shown);

    // A large batch hands its first half to the GL early (see kHandOverQuads).
    const size_t handOverAt = shown >= kHandOverQuads ? shown / 2 : SIZE_MAX;
    uint32_t boundTexture = 0, boundClip = UINT32_MAX;
    BlendFunc boundBlend{UINT32_MAX, UINT32_MAX};
    const GlProgram* boundProgram = nullptr;
    for (size_t first = 0; first < shown;) {
        const QuadState& s = states[first];
        const Run run = runFrom(states, first, shown);
        const size_t end = run.end;
        // The least program that draws the whole run: choosing it never splits a run.
        const GlProgram& program = programs_[run.tinted][ignoresSourceColour(run.blend)];
        if (toGl && &program != boundProgram) {
            glUseProgram(program.id);
            glUniform4f(program.projection, 2.0f / t.design.width, 2.0f / t.design.height, -1.0f, -1.0f);
            boundProgram = &program;
        }
        if (toGl && s.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, s.texture);
            boundTexture = s.texture;
        }
        if (toGl) filterRun(s.texture, verts + first * 4, end - first, t);
        if (toGl) bindBlend(run.blend, boundBlend);
        if (toGl && s.clip != boundClip) {
            applyScissor(s.clip == 0 ? nullptr : &clips[s.clip], t);
            boundClip = s.clip;
        }
        drawRun(first, end - first, toGl, counts, handOverAt);
        first = end;
    }
    if (toGl) glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::bindBlend(BlendFunc blend, BlendFunc& bound) {
    if (blend == bound) return;
    if (blend == BlendFunc::replace()) {
        glDisable(GL_BLEND);
    } else {
        if (bound == BlendFunc::replace()) glEnable(GL_BLEND);
        glBlendFunc(blend.src, blend.dst);
    }
    bound = blend;
}

GlRenderer::Run GlRenderer::runFrom(const QuadState* states, size_t first, size_t count) const {
    const QuadState& s = states[first];
    const BlendFunc over = BlendFunc::premultiplied(), unblended = BlendFunc::replace();
    // An unblended solid quad and a blended colour quad draw the same drawn either way.
    // Only colour quads are solid, and a run holds one texture: joining ones are all colour quads.
    Run run{first + 1, s.tinted, s.blend};
    bool allSolid = s.blend == unblended && s.solid;  // while the run is unblended
    while (run.end < count) {
        const QuadState& q = states[run.end];
        if (q.texture != s.texture || q.clip != s.clip) break;
        if (q.blend != run.blend) {
            const bool solidJoinsBlended = q.blend == unblended && q.solid && run.blend == over;
            const bool blendedJoinsSolids = q.blend == over && run.blend == unblended && allSolid;
            if (!solidJoinsBlended && !blendedJoinsSolids) break;
            run.blend = over;
        }
        allSolid = allSolid && (q.blend != unblended || q.solid);
        run.tinted = run.tinted || q.tinted;
        ++run.end;
    }
    return run;
}

void GlRenderer::bindBatch(const Target& t, const Vertex* verts, size_t quads) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(t.x, t.y, t.width, t.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), verts, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
}

// --- render-texture work kept back in frames nobody reads ---

bool GlRenderer::defers() const { return skipUnreadFrames_ && targets_.size() > 1; }

bool GlRenderer::deferredSample(uint32_t texture) const {
    if (texture == 0) return false;
    return std::any_of(deferredStates_.begin(), deferredStates_.end(),
                       [texture](const QuadState& s) { return s.texture == texture; });
}

void GlRenderer::defer(const Target& t, const Vertex* verts, const QuadState* states, size_t count) {
    if (count == 0) return;
    DeferredBatch b;
    b.target = t;
    b.firstQuad = deferredStates_.size();
    b.count = count;
    deferredVerts_.insert(deferredVerts_.end(), verts, verts + count * 4);
    if (deferredClips_.empty()) deferredClips_.push_back(Rect());
    for (size_t q = 0; q < count; ++q) {
        QuadState s = states[q];
        if (s.clip != 0) {
            deferredClips_.push_back(clips_[s.clip]);
            s.clip = static_cast<uint32_t>(deferredClips_.size() - 1);
        }
        deferredStates_.push_back(s);
    }
    deferred_.push_back(b);
    if (deferredStates_.size() >= kMostDeferredQuads) drawDeferred();
}

void GlRenderer::deferClear(const Target& t, Color4B color) {
    // A clear makes what was drawn on the target before it moot (unless other work kept back samples
    // the target's picture in between: then all of it stays, the clear after it).
    dropDeferred(t.framebuffer, t.texture);
    DeferredBatch b;
    b.target = t;
    b.firstQuad = deferredStates_.size();
    b.clears = true;
    b.color = color;
    deferred_.push_back(b);
}

void GlRenderer::drawDeferred() {
    if (deferred_.empty()) return;
    size_t sinceFlush = 0;
    for (const DeferredBatch& b : deferred_) {
        if (b.clears) {
            bindAndClear(b.target, b.color);
        } else if (b.count > 0) {
            drawBatch(b.target, deferredVerts_.data() + b.firstQuad * 4, deferredStates_.data() + b.firstQuad,
                      b.count, deferredClips_.data(), true, false);
            sinceFlush += b.count;
        }
        // Handed over in parts, so that a software GL's command bins stay small.
        if (sinceFlush >= kDeferredQuadsPerFlush) {
            glFlush();
            sinceFlush = 0;
        }
    }
    discardDeferred();
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
}

bool GlRenderer::dropDeferred(uint32_t framebuffer, uint32_t texture) {
    // A target whose picture is unknown may be sampled by anything kept back.
    if (texture == 0 || deferredSample(texture)) return false;
    for (DeferredBatch& b : deferred_)
        if (b.target.framebuffer == framebuffer) b.count = 0, b.clears = false;
    if (keptBackQuads() == 0 && std::none_of(deferred_.begin(), deferred_.end(),
                                             [](const DeferredBatch& b) { return b.clears; }))
        discardDeferred();
    return true;
}

void GlRenderer::discardDeferred() {
    deferred_.clear();
    deferredVerts_.clear();
    deferredStates_.clear();
    deferredClips_.clear();
}

size_t GlRenderer::keptBackQuads() const {
    size_t n = 0;
    for (const DeferredBatch& b : deferred_) n += b.count;
    return n;
}

void GlRenderer::setSkipUnreadFrames(bool skip) {
    skipUnreadFrames_ = skip;
    if (!skip) drawDeferred();
}

bool GlRenderer::texelsOnPixels(const Vertex* v, float texWidth, float texHeight, float sx, float sy) {
    // Within a 64th of a pixel: what is left of it is rounding, below what linear filtering resolves.
    constexpr float kSlack = 1.0f / 64;
    const auto whole = [](float f) { return std::abs(f - std::round(f)) <= kSlack; };
    const auto same = [](float a, float b) { return std::abs(std::abs(a) - std::abs(b)) <= kSlack; };
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[2].x || v[1].x != v[3].x) return false;
    if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[2].u || v[1].u != v[3].u) return false;
    const float x0 = v[0].x * sx, x1 = v[1].x * sx, y0 = v[0].y * sy, y1 = v[2].y * sy;
    const float s0 = v[0].u * texWidth, s1 = v[1].u * texWidth, t0 = v[0].v * texHeight, t1 = v[2].v * texHeight;
    return same(x1 - x0, s1 - s0) && same(y1 - y0, t1 - t0) && whole(x0) && whole(y0) && whole(s0) && whole(t0);
}

bool GlRenderer::runIsNearest(uint32_t texture, const Vertex* v, size_t count, const Target& t) const {
    if (texture == whiteTexture_) return true;
    auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    const float sx = t.width / t.design.width, sy = t.height / t.design.height;
    const auto w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    bool nearest = true;
    for (size_t q = 0; q < count && nearest; ++q) nearest = texelsOnPixels(v + q * 4, w, h, sx, sy);
    return nearest;
}

void GlRenderer::filterRun(uint32_t texture, const Vertex* v, size_t count, const Target& t) {
    setFilter(texture, runIsNearest(texture, v, count, t));
}

void GlRenderer::setFilter(uint32_t texture, bool nearest) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    TextureInfo& info = it->second;
    if (nearest == info.nearest) return;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    info.nearest = nearest;
}

Rect GlRenderer::boundsOf(const Vertex* v, const QuadState* s, size_t count, Size design) const {
    const Rect target(0, 0, design.width, design.height);
    Rect all;
    for (size_t q = 0; q < count; ++q, v += 4) {
        const CornerBox c = cornerBox(v);
        Rect box = Rect(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0).intersection(target);
        if (s[q].clip != 0) box = box.intersection(clips_[s[q].clip]);
        all = all.unionWith(box);
    }
    return all;
}

size_t GlRenderer::leaveOutOffTarget(const Vertex*& verts, const QuadState*& states, size_t count, Size design) {
    // A quad wholly outside the target draws nothing, and leaving it out saves more than its vertex
    // work: a batch that holds triangles far beyond the target takes another path through a
    // software rasteriser, whose pixels for the batch's other quads differ from the usual path's by a
    // rounding step. A frame drawn only where it changed draws part of such a batch, so a quad's
    // pixels must not depend on what else shares its batch.
    const auto off = [&](const Vertex* v) {
        const CornerBox c = cornerBox(v);
        // NaN corners fail every comparison: such a quad is left out too.
        return !(c.x1 > 0 && c.y1 > 0 && c.x0 < design.width && c.y0 < design.height);
    };
    size_t first = 0;
    while (first < count && !off(verts + first * 4)) ++first;
    if (first == count) return count;
    keptVertices_.assign(verts, verts + first * 4);
    keptStates_.assign(states, states + first);
    for (size_t q = first; q < count; ++q) {
        if (off(verts + q * 4)) continue;
        keptVertices_.insert(keptVertices_.end(), verts + q * 4, verts + q * 4 + 4);
        keptStates_.push_back(states[q]);
    }
    frame_.quadsOffTarget += static_cast<int>(count - keptStates_.size());
    verts = keptVertices_.data();
    states = keptStates_.data();
    return keptStates_.size();
}

bool GlRenderer::coversOpaquely(const QuadState& s, const Vertex* v, Size design) {
    // With a clip, part of the canvas might stay uncovered; with blending, the old picture could
    // show through.
    if (s.blend != BlendFunc::replace() || s.clip != 0) return false;
    // Corners bottom-left, bottom-right, top-left, top-right, edges along the axes.
    const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x;
    // Min and max accept mirrored quads too. On a 640 x 1136 canvas, a quad from -10 to 650 across
    // and 0 to 1136 up covers it; one ending at 639 does not.
    return upright && std::min(v[0].x, v[1].x) <= 0 && std::max(v[0].x, v[1].x) >= design.width &&
           std::min(v[0].y, v[2].y) <= 0 && std::max(v[0].y, v[2].y) >= design.height;
}

void GlRenderer::clearScreenNow() { clearScreen(clearColor_); }

void GlRenderer::drawRun(size_t first, size_t count, bool toGl, bool counts, size_t handOverAt) {
    for (size_t at = first, end = first + count; at < end;) {
        size_t stop = std::min(end, at + kQuadsPerDraw);
        if (at < handOverAt && handOverAt < stop) stop = handOverAt;
        if (counts) {
            ++frame_.drawCalls;
            ++totalDrawCalls_;
        }
        if (toGl) {
            const auto* base = reinterpret_cast<const uint8_t*>(at * 4 * sizeof(Vertex));
            glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
            glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
            glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, rgba));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((stop - at) * 6), GL_UNSIGNED_SHORT, nullptr);
            if (stop == handOverAt) glFlush();
        }
        at = stop;
    }
}

void GlRenderer::applyScissor(const Rect* clip, const Target& t) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = *clip;
    const float sx = t.width / t.design.width, sy = t.height / t.design.height;
    const auto x0 = static_cast<GLint>(std::lround(r.minX() * sx));
    const auto y0 = static_cast<GLint>(std::lround(r.minY() * sy));
    const auto x1 = static_cast<GLint>(std::lround(r.maxX() * sx));
    const auto y1 = static_cast<GLint>(std::lround(r.maxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(t.x + x0, t.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// --- targets ---

void GlRenderer::pushTarget(const Target& target) {
    flush();
    if (!targets_.empty()) targets_.back().clipStack = clipStack_;
    clipStack_.clear();
    resetClipsAfterFlush();
    targets_.push_back(SavedTarget{target, {}, {}});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

Rect GlRenderer::popTarget() {
    if (targets_.size() <= 1) {
        log("GlRenderer: popTarget without pushTarget");
        return Rect();
    }
    flush();
    const Rect drawn = targets_.back().drawn;
    targets_.pop_back();
    clipStack_ = targets_.empty() ? std::vector<Rect>() : targets_.back().clipStack;
    resetClipsAfterFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
    return drawn;
}

void GlRenderer::clear(Color4B c) {
    flush();
    if (targets_.size() <= 1) {
        // A clear of the screen replaces the one the frame began with.
        clearScreen(c);
        return;
    }
    textureChanging(currentTarget().texture);
    if (defers()) {
        deferClear(currentTarget(), c);
        return;
    }
    bindAndClear(currentTarget(), c);
}

void GlRenderer::bindAndClear(const Target& t, Color4B c) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(t.x, t.y, t.width, t.height);
    // A clear fills the whole framebuffer whatever the viewport: a target inside a larger one (the
    // letterboxed screen) is cleared through the scissor.
    const bool inside = t.x != 0 || t.y != 0;
    if (inside) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.x, t.y, t.width, t.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    setClearColor(c);
    glClear(GL_COLOR_BUFFER_BIT);
    if (inside) glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::setClearColor(Color4B c) {
    const float a = c.a / 255.0f;
    glClearColor(c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a);
}

uint32_t GlRenderer::createFramebuffer(uint32_t colorTexture) {
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GlRenderer: off-screen target incomplete (status 0x%x)", status);
        glDeleteFramebuffers(1, &fb);
        return 0;
    }
    framebuffers_[fb] = colorTexture;
    return fb;
}

void GlRenderer::destroyFramebuffer(uint32_t framebuffer, uint32_t colorTexture) {
    const GLuint fb = framebuffer;
    if (!fb) return;
    // What was kept back for it is moot, unless other work kept back samples its picture.
    if (!dropDeferred(framebuffer, colorTexture)) drawDeferred();
    glDeleteFramebuffers(1, &fb);
    framebuffers_.erase(framebuffer);
}

Image GlRenderer::readPixels(int x, int y, int width, int height) {
    flush();
    drawDeferred();
    if (clearPending_ && targets_.size() <= 1) clearScreenNow();
    if (targets_.size() <= 1) releaseHeldScreen();
    Image img(width, height);
    if (img.empty()) return img;
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    flipRows(img);
    return img;
}

// --- textures ---

uint32_t GlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        log("GlRenderer: cannot make a %d x %d texture (largest side %d)", width, height, maxTextureSize_);
        return 0;
    }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    allocateTexture(tex, width, height, rgba, false);
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    textures_[tex] = TextureInfo{bytes, width, height, false, ++lastVersion_};
    textureBytes_ += bytes;
    return tex;
}

void GlRenderer::allocateTexture(uint32_t texture, int width, int height, const uint8_t* rgba, bool nearest) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (!rgba) {
        // GLES leaves a texture made without pixels undefined. It is cleared in bands, so that an
        // atlas page costs no second page of zeros on the way (16 MiB for 2048 x 2048).
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        const int rows = std::clamp(static_cast<int>(kMostClearBandBytes / rowBytes), 1, height);
        const std::vector<uint8_t> transparent(rowBytes * static_cast<size_t>(rows), 0);
        for (int y = 0; y < height; y += rows)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                            transparent.data());
    }
}

void GlRenderer::updateTexture(uint32_t texture, int x, int y, int width, int height, const uint8_t* rgba) {
    drawDeferred();  // what was kept back draws with the old pixels
    textureChanging(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlRenderer::destroyTexture(uint32_t texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // A texture queued for this frame, or kept back, must be drawn before it goes.
    flush();
    drawDeferred();
    textureChanging(texture);
    textureBytes_ -= it->second.bytes;
    textures_.erase(it);
    const GLuint t = texture;
    glDeleteTextures(1, &t);
}

}  // namespace sp
