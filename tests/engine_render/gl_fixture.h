// One headless GL surface per test binary (a gtest environment), and a fresh engine per test
// drawing 1:1 into it: design point (x, y) is pixel column x, row y from the bottom.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"

namespace sptest {

constexpr int kWidth = 320, kHeight = 568;
constexpr int kTolerance = 2;

sp::Platform& platform();

// Keeps every quad it is given, drawing nothing: what a node submits, seen without a GL.
struct QuadRecorder final : sp::Renderer {
    std::vector<sp::QuadCommand> quads;
    void submit(const sp::QuadCommand& q) override { quads.push_back(q); }
    void pushClip(const sp::Rect&) override {}
    void popClip() override {}
};

// A PNG made in the test: a solid colour, or a callback per pixel.
sp::Image solidImage(int w, int h, sp::Color4B c);
// A white disc of radius r - 1 on transparent, in a 2r x 2r image: a brush.
sp::Image discImage(int r);
// Writes `img` into `dir` as a PNG named `name`; returns the full path.
std::string writeImage(const std::string& dir, const std::string& name, const sp::Image& img);

class GlTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;
    void SetUp() override;
    void TearDown() override;

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.director().step(kDt);
    }
    // Steps the engine until `seconds` of game time have passed since the test started.
    void until(double seconds) {
        while (engine.director().time() + 1e-9 < seconds) engine.director().step(kDt);
    }
    // Runs `body` on a thread of its own with the surface's context current there, and waits for it.
    // For a test that draws many frames with many shader variants: GCC 12's LeakSanitizer misreads
    // a dynamic TLS block of the GL driver's compiler that lands at 16 bytes past a page (it takes
    // it for a glibc header) and its tracer crashes on the main thread's bogus range at exit; a
    // thread that has ended is not scanned, so the blocks its drawing made do no harm.
    void onDrawingThread(const std::function<void()>& body);
    // Draws the running scene into the surface and reads it back.
    sp::Image draw();
    // Pixel at design point (x, y) of an image read from the surface.
    static sp::Color4B pixel(const sp::Image& img, int x, int y);
    // Makes a PNG in the test's directory and returns its file name (the cache finds it there).
    std::string image(const std::string& name, const sp::Image& img);

    sp::Engine engine;
    sp::Scene* scene = nullptr;
    std::string dir;  // a fresh temporary directory, removed after the test
    sp::GlRenderer& gl() { return platform().renderer(); }
};

}  // namespace sptest

// Colour comparison within the pixel tolerance, with a readable failure.
::testing::AssertionResult Near(sp::Color4B actual, sp::Color4B expected, int tolerance = sptest::kTolerance);
