// One buffer, one draw call: see gl_floor_batch.h.
#include "engine/render/gl_floor_batch.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace sp {

// Gathers a frame's quads as plain corners in memory, then sends them to the GL in one upload and
// one indexed draw. beginFrame() notes the target and empties the list, draw() only appends, and
// endFrame() does all the clearing and drawing. The texture and the index buffer carry over from
// frame to frame. A GL context must be current from construction to destruction.
GlFloorBatch::GlFloorBatch() : program_(buildGlProgram(false, false)) {
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
}

GlFloorBatch::~GlFloorBatch() {
    const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    const GLuint t = texture_;
    if (t) glDeleteTextures(1, &t);
    glDeleteProgram(program_.id);
}

void GlFloorBatch::setTexture(const Image& img) {
    GLuint t = texture_;
    // The name is made on the first call and kept; later calls replace its storage, so the image
    // may change size.
    if (!t) glGenTextures(1, &t);
    texture_ = t;
    glBindTexture(GL_TEXTURE_2D, t);
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
}

void GlFloorBatch::beginFrame(int widthPx, int heightPx) {
    GLint fb = 0;
    // endFrame() binds this framebuffer again, so other bindings made in between don't redirect
    // the drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    framebuffer_ = static_cast<uint32_t>(fb);
    width_ = widthPx;
    height_ = heightPx;
    corners_.clear();
}

void GlFloorBatch::draw(const Rect& r) {
    // The corner order, bottom-left, bottom-right, top-left, top-right, must match the index
    // pattern in endFrame().
    corners_.push_back({r.minX(), r.minY(), 0, 0});
    corners_.push_back({r.maxX(), r.minY(), 1, 0});
    corners_.push_back({r.minX(), r.maxY(), 0, 1});
    corners_.push_back({r.maxX(), r.maxY(), 1, 1});
}

void GlFloorBatch::endFrame() {
    const size_t quads = corners_.size() / 4;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor, so one left on would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // The pattern doesn't depend on positions, so the buffer only grows: after 100 quads, a frame
    // of 60 draws the first 360 of its 600 indices.
    if (quads > indexedQuads_) {
        // 32-bit indices (OES_element_index_uint, which Mesa has), so that any count is one call.
        std::vector<uint32_t> indices(quads * 6);
        for (uint32_t q = 0; q < quads; ++q) {
            // Quad 1 starts at corner 4 and gives triangles 4, 5, 6 and 6, 5, 7, which share the
            // diagonal.
            const uint32_t v = q * 4, quad[6] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
            std::copy(quad, quad + 6, indices.begin() + q * 6);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        indexedQuads_ = quads;
    }
    if (quads > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(Corner)), corners_.data(),
                     GL_STREAM_DRAW);
        glUseProgram(program_.id);
        // Maps pixels to clip space: at width 640, x = 0 becomes -1 and x = 640 becomes 1.
        glUniform4f(program_.projection, 2.0f / width_, 2.0f / height_, -1.0f, -1.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(GlProgram::kPosition);
        glEnableVertexAttribArray(GlProgram::kTexCoord);
        glDisableVertexAttribArray(GlProgram::kColor);
        glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    }
    // Reading a pixel back makes the GL finish the drawing before this returns, even for a frame
    // without quads.
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace sp
