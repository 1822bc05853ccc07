// The GLES2 renderer: queues the scene's quads, sorts them by global z and draws them in batches.
//
//   sp::GlRenderer gl;                              // a GLES2 context must be current
//   gl.beginFrame(1080, 1920, {640, 1136});         // target pixels, design canvas; clears to black
//                                                   // (unless an opaque quad covers it all first)
//   director.render(gl);                            // submit(), pushClip(), popClip()
//   gl.endFrame();                                  // draws: one call per run of texture, blend, clip
//                                                   // (a batch of 8,192 quads or more: one more)
//   gl.lastFrameStats().drawCalls;                  // and .quads, .textureBytes
//   gl.captureNextFrame("/data/Saved_Image.png", engine.mainQueue(), done);
//
// Quads keep their submission order among equal global z; opaque ones (BlendFunc::replace()) draw
// with blending off, and each run takes the least shader program that draws it (gl_programs.h).
// What lies beneath the last quad that covers the whole target opaquely is left out, and runs whose
// texels land one to one on pixels filter nearest. Render textures push a target and flush into it
// (see render_texture.h). Buffers are reused, so a steady frame allocates nothing. The screen is
// drawn only where the frame changed it, with the pixels of a whole redraw (screen_damage.cpp,
// frame_damage.h); setDamageDrawing(false) draws every frame whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/render_types.h"
#include "engine/render/frame_damage.h"
#include "engine/render/gl_programs.h"
#include "engine/render/image.h"
#include "engine/render/png_write_queue.h"
#include "engine/render/texture_device.h"

namespace sp {

class MainQueue;

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    size_t textureBytes = 0;  // all live textures: images, atlas pages, render textures
    int textures = 0;
    int framebuffers = 0;     // live off-screen targets (render textures), the screen's own not counted
    int clearsSkipped = 0;    // 1 when an opaque quad over the whole canvas made the clear needless
    int quadsHidden = 0;      // left out beneath an opaque quad over the whole target (counted in quads)
    int quadsOffTarget = 0;   // left out wholly outside the target (counted in quads)
    // Pixels of the screen drawn again: all of them for a frame drawn whole, the changed box's for a
    // frame drawn where it changed, none for a frame that changed nothing. Draw calls and quads
    // above are always those of the whole frame, however much of it was drawn.
    long long screenPixelsDrawn = 0;
};

class GlRenderer final : public Renderer, public TextureDevice {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // --- frames ---
    // The screen is the framebuffer bound now; `originX`, `originY` place the frame inside it (pixels
    // from the bottom left) where the window letterboxes the canvas: drawing, clears and captures keep
    // to that rectangle.
    void beginFrame(int widthPx, int heightPx, Size design, Color4B clearColor = {0, 0, 0, 255}, int originX = 0,
                    int originY = 0);
    // Draws what the frame submitted, then serves pending captures.
    void endFrame();
    // Waits until the GL has drawn everything submitted so far, by reading one pixel back: what a
    // timed frame ends with, so that it measures drawing rather than queuing.
    void waitForDrawing();
    // When on, frames that no capture reads are batched and counted as usual but not sent to the GL
    // (render textures still draw): the screen then keeps its last drawn picture. Off by default.
    // Render textures drawn in such frames keep their work back until something needs their
    // pixels: a drawn frame, a read, a change to a texture they sample; a clear of the whole target
    // drops what it hides. Turning the option off draws what was kept back.
    void setSkipUnreadFrames(bool skip);
    // On by default: a frame's screen is drawn only where it differs from the picture already on it
    // (a few scissored boxes around everything added, removed or changed since the frame drawn last),
    // and a frame that changes nothing draws nothing; the pixels are those of a whole redraw. Off:
    // every frame is drawn whole.
    void setDamageDrawing(bool on);
    bool damageDrawing() const { return damageDrawing_; }
    // Whether the last frame changed the screen's picture (asked after endFrame()): when not, there
    // is nothing new to present.
    bool lastFrameChanged() const { return frameChanged_; }
    // The screen's pixels are not what this renderer drew last (something else drew on it, or its
    // buffer was lost): the next frame is drawn whole.
    void forgetScreen();
    // True (the default) for a screen that keeps its pixels from frame to frame, as a pbuffer does.
    // False for a window whose buffers swap: the renderer then draws the screen into a canvas of
    // its own and copies it to the window's buffer, as one opaque quad, in each frame that changed
    // it (and in the next frame after presentAgain()).
    void setScreenKeepsPixels(bool keeps);
    bool screenKeepsPixels() const { return screenKeepsPixels_; }
    // The next frame is copied to the window's buffer even if it changes nothing (after an expose).
    void presentAgain() { presentAgain_ = true; }
    // Copies the canvas of a screen that does not keep its pixels to the window's buffer, as the
    // frame's end does when it changed (nothing without such a canvas).
    void copyOwnScreen();
    // Quads of render-texture work kept back so far.
    size_t keptBackQuads() const;
    // Whether the last frame's screen quads were drawn (asked after endFrame()).
    bool lastFrameDrawn() const { return screenDrawn_; }
    const FrameStats& lastFrameStats() const { return last_; }
    // Counted since the renderer was made, frames and render textures alike.
    uint64_t totalDrawCalls() const { return totalDrawCalls_; }
    uint64_t totalQuads() const { return totalQuads_; }

    // --- sp::Renderer ---
    void submit(const QuadCommand& quad) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    Rect visibleArea() const override;

    // Draws what is queued into the current target now.
    void flush();

    // --- off-screen targets (render textures) ---
    struct Target {
        uint32_t framebuffer = 0;
        int width = 0, height = 0;  // pixels
        Size design;                // the coordinates quads are given in
        uint32_t texture = 0;       // the colour texture behind the framebuffer, if known
        int x = 0, y = 0;           // where it lies in its framebuffer, pixels from the bottom left
    };
    // Flushes what is queued for the current target, then draws into `target` until popTarget().
    void pushTarget(const Target& target);
    // Back to the target before; returns the part of this one that quads drew on (in its design
    // coordinates, clips applied; empty when none did). Clears are not counted.
    Rect popTarget();
    // Fills the whole current target with a colour (straight alpha; stored premultiplied).
    void clear(Color4B color);
    uint32_t createFramebuffer(uint32_t colorTexture);
    // `colorTexture`: the texture behind it, if known (0 otherwise).
    void destroyFramebuffer(uint32_t framebuffer, uint32_t colorTexture = 0);
    // Pixels of the current target as GL holds them (premultiplied), rows top-down.
    Image readPixels(int x, int y, int width, int height);

    // --- screen capture ---
    // At the end of the next frame, reads the screen and writes it as an opaque PNG on the writer
    // thread; `done(ok, path)` is posted to `queue`.
    void captureNextFrame(std::string path, MainQueue& queue, PngWriteDone done);
    // At the end of the next frame, hands the screen (opaque, rows top-down) to `take`.
    void captureNextFrame(std::function<void(Image)> take);
    PngWriteQueue& pngWriter() { return writer_; }

    // --- losing the GL context (gl_context_restore.cpp) ---
    // A device takes the context with every texture, buffer and framebuffer in it when the app goes
    // to the background. Before it goes (the context still current), keepTargetPixels() copies what
    // each off-screen target shows to memory: no file can give that back. Once a new context is
    // current, contextRestored() rebuilds the programs and buffers and makes every texture and target
    // again under its old name, so that frames, sprites and render textures keep their handles: the
    // targets filled from their copies, the other textures transparent until their owner fills them
    // again (TextureCache::reloadAfterContextLoss).
    void keepTargetPixels();
    void contextRestored();
    // Bytes of target pixels kept in memory until the next restore.
    size_t keptTargetBytes() const;

    // --- sp::TextureDevice ---
    uint32_t createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(uint32_t texture, int x, int y, int width, int height, const uint8_t* rgba) override;
    void destroyTexture(uint32_t texture) override;
    int maxTextureSize() const override { return maxTextureSize_; }
    size_t textureBytes() const { return textureBytes_; }

private:
    struct QuadState {
        uint32_t texture;
        BlendFunc blend;
        uint32_t clip;  // index into clips_; 0 = none
        bool tinted;    // a corner's colour is other than opaque white
        bool solid;     // a plain colour quad, opaque at every corner
        float globalZ;
    };
    // Quads drawn in one call, from the first to `end`.
    struct Run {
        size_t end;
        bool tinted;      // some of them take vertex colours
        BlendFunc blend;  // drawn with
    };
    struct SavedTarget {
        Target target;
        std::vector<Rect> clipStack;
        Rect drawn;  // what quads drew on since the push
    };
    void resetClipsAfterFlush();
    void applyScissor(const Rect* clip, const Target& t);  // null: no clip
    // Draws a sorted batch into `t` (when `toGl`), counting its draw calls (when `counts`).
    void drawBatch(const Target& t, const Vertex* verts, const QuadState* states, size_t count, const Rect* clips,
                   bool toGl, bool counts);
    // Draws quads [first, first + count) of the sorted batch, flushing the GL after quad handOverAt.
    void drawRun(size_t first, size_t count, bool toGl, bool counts, size_t handOverAt);
    // Render-texture work of unread frames, kept back (see setSkipUnreadFrames).
    bool defers() const;
    void defer(const Target& t, const Vertex* verts, const QuadState* states, size_t count);
    void deferClear(const Target& t, Color4B color);
    bool deferredSample(uint32_t texture) const;
    void drawDeferred();
    void discardDeferred();
    // Drops what was kept back for one target; false (nothing dropped) when other work kept back may
    // sample its picture.
    bool dropDeferred(uint32_t framebuffer, uint32_t texture);
    // Whether the quad's texels fall one to one on the target's pixels, at whole-pixel offsets: linear
    // filtering then reads texel centres only, and nearest filtering gives the same pixels for less.
    static bool texelsOnPixels(const Vertex* v, float texWidth, float texHeight, float sx, float sy);
    // Sets the bound texture's filtering for a run of `count` quads: nearest when each of them is
    // texel-exact, else linear.
    void filterRun(uint32_t texture, const Vertex* v, size_t count, const Target& t);
    // The part of the target that `count` quads drew on.
    Rect boundsOf(const Vertex* v, const QuadState* s, size_t count, Size design) const;
    // Leaves out the quads wholly outside the target, pointing `verts` and `states` at the rest.
    size_t leaveOutOffTarget(const Vertex*& verts, const QuadState*& states, size_t count, Size design);
    // Whether the quad hides the whole target: drawn unblended, unclipped and upright over all of it.
    // What lies beneath it, and the screen's clear before it, can be left out.
    static bool coversOpaquely(const QuadState& s, const Vertex* v, Size design);
    void clearScreenNow();
    // The shader programs and the vertex and index buffers.
    void makeDeviceObjects();
    // Gives the bound name `texture` its storage, filtering and pixels (null: transparent).
    void allocateTexture(uint32_t texture, int width, int height, const uint8_t* rgba, bool nearest);
    void bindAndClear(const Target& t, Color4B color);
    static void setClearColor(Color4B color);  // straight alpha, set premultiplied
    // Binds `t` and the vertex buffer, filled with `quads` quads, for drawing.
    void bindBatch(const Target& t, const Vertex* verts, size_t quads);
    // The run of quads from `first` that draws in one call. A solid colour quad drawn unblended
    // joins blended colour quads beside it, as blending an opaque colour over anything gives the
    // colour itself: an opaque bar and the text on it are one call.
    Run runFrom(const QuadState* states, size_t first, size_t count) const;
    bool runIsNearest(uint32_t texture, const Vertex* v, size_t count, const Target& t) const;
    void setFilter(uint32_t texture, bool nearest);  // of the bound texture
    // Sets the GL blend for `blend` (replace: blending off) unless `bound` is it already.
    static void bindBlend(BlendFunc blend, BlendFunc& bound);

    // --- drawing only what changed (screen_damage.cpp) ---
    // Whether this frame's screen is recorded for damage drawing.
    bool recordsScreen() { return damageDrawing_ && drawsScreen(); }
    // The frame's clear of the screen (or a clear() of it) with `color`.
    void clearScreen(Color4B color);
    // Records a flushed batch of the screen, each quad with the drawing choices a full draw makes.
    void recordScreen(const Vertex* verts, const QuadState* states, size_t count);
    // A texture's pixels are about to change (or it goes): what the screen holds back is drawn first.
    void textureChanging(uint32_t texture);
    // Draws what the frame held back, now, in full; the rest of the frame draws as it comes.
    void releaseHeldScreen();
    // Draws the recorded frame where it meets `box` (scissored); whole when the box is the target.
    void drawRecorded(const ScreenBox& box);
    void scissorScreen(const ScreenBox& box);  // scissors the screen's framebuffer to the frame's `box`
    void drawRecordedQuads(const DrawnQuad* const* quads, size_t count, const ScreenBox& box);
    // Ends the screen's frame: draws what changed, commits the record, copies to the window.
    void finishScreen();
    // The renderer's own canvas for a screen that does not keep its pixels (0 when not needed).
    void fitOwnScreen(int widthPx, int heightPx);
    uint32_t versionOf(uint32_t texture);
    bool sendsToGl() { return targets_.size() > 1 || drawsScreen(); }
    // Whether this frame's screen quads go to the GL, decided at the screen's first drawing.
    bool drawsScreen();
    const Target& currentTarget() const;

    GlProgram programs_[2][2];  // [tinted][cut out]
    uint32_t vertexBuffer_ = 0, indexBuffer_ = 0, whiteTexture_ = 0;
    int maxTextureSize_ = 2048;

    std::vector<Vertex> vertices_, sortedVertices_;
    std::vector<QuadState> states_, sortedStates_;
    std::vector<Vertex> keptVertices_;
    std::vector<QuadState> keptStates_;
    std::vector<uint32_t> order_;
    bool mixedZ_ = false;

    std::vector<Rect> clips_;          // rectangles referenced by queued quads
    std::vector<Rect> clipStack_;      // pushed, intersected
    std::vector<uint32_t> clipIndices_;  // clips_ index of each stack entry
    uint32_t currentClip_ = 0;

    std::vector<SavedTarget> targets_;  // back() is the current one

    struct DeferredBatch {
        Target target;
        size_t firstQuad = 0, count = 0;  // into deferredStates_ (count 0: dropped)
        bool clears = false;
        Color4B color;
    };
    std::vector<DeferredBatch> deferred_;
    std::vector<Vertex> deferredVerts_;
    std::vector<QuadState> deferredStates_;  // their clips index deferredClips_
    std::vector<Rect> deferredClips_;
    Target screen_;
    bool skipUnreadFrames_ = false;
    bool screenDrawn_ = true;
    bool screenDecided_ = true;
    bool clearPending_ = false;  // the frame's clear of the screen, until its first drawing
    Color4B clearColor_;

    FrameStats frame_, last_;
    uint64_t totalDrawCalls_ = 0, totalQuads_ = 0;
    std::unordered_map<uint32_t, uint32_t> framebuffers_;  // live off-screen targets: colour texture of each
    struct TextureInfo {
        size_t bytes;
        int width, height;
        bool nearest;      // filtering nearest (else linear)
        uint32_t version;  // new whenever its pixels change
    };
    uint32_t lastVersion_ = 0;

    FrameDamage damage_;
    bool damageDrawing_ = true;
    bool holding_ = false;         // the screen's quads wait for the frame's end, to draw only what changed
    bool frameChanged_ = true;
    bool unknownTargetDrawn_ = false;  // a target without a known texture was drawn on this frame
    bool screenKeepsPixels_ = true;
    bool presentAgain_ = false;
    uint32_t windowFramebuffer_ = 0;   // what the own canvas is copied to
    uint32_t ownScreenTexture_ = 0, ownScreenFramebuffer_ = 0;
    int ownScreenWidth_ = 0, ownScreenHeight_ = 0;
    int windowOriginX_ = 0, windowOriginY_ = 0;  // where the frame lies in the window's buffer
    uint32_t lastScreenFramebuffer_ = UINT32_MAX;
    int lastScreenX_ = 0, lastScreenY_ = 0;
    std::vector<const DrawnQuad*> damagedQuads_;
    std::vector<Vertex> damagedVerts_;
    std::unordered_map<uint32_t, TextureInfo> textures_;
    size_t textureBytes_ = 0;

    std::unordered_map<uint32_t, std::vector<uint8_t>> keptTargetPixels_;  // by colour texture, as GL holds them

    std::vector<std::function<void(Image)>> captures_;
    PngWriteQueue writer_;
};

}  // namespace sp
