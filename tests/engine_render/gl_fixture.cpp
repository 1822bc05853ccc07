// The shared headless surface and the per-test engine.
#include "gl_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/director.h"
#include "engine/render/png_io.h"

// Mesa keeps a few allocations from making the GL context until the process ends. The libraries
// the context loaded are kept loaded (below) so those stacks name them, and are passed over here.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer matches each pattern anywhere in a module, function or file name of a leak's
    // stack, so `libLLVM-` covers every version of that library.
    return "leak:swrast_dri.so\n"
           "leak:libLLVM-\n"
           "leak:libEGL\n"
           "leak:libGLdispatch.so\n"
           "leak:libglapi.so\n"
           "leak:libSDL2-2.0.so\n";
}

// Marks every library loaded so far as never to be unloaded.
static int keepLoaded(dl_phdr_info* info, size_t, void*) {
    // RTLD_NOLOAD gives a handle only to what is loaded already and RTLD_NODELETE makes it stay;
    // the main program, whose name is empty, is passed over.
    if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

namespace sptest {

namespace {
sp::Platform* gPlatform = nullptr;

class GlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        platformHolder_ = sp::Platform::createHeadless(sp::Size(kWidth, kHeight));
        ASSERT_NE(platformHolder_, nullptr) << "no headless GLES2 surface (Mesa's EGL and llvmpipe installed?)";
        gPlatform = platformHolder_.get();
        // Unloading would leave the driver's leak reports without module names.
        dl_iterate_phdr(keepLoaded, nullptr);
    }
    void TearDown() override {
        // Cleared first, so a late platform() aborts and does not hand out a destroyed object.
        gPlatform = nullptr;
        platformHolder_.reset();
    }

private:
    std::unique_ptr<sp::Platform> platformHolder_;
};

// Registered during static initialization, before the tests run. gtest takes ownership and deletes
// the environment; the variable is there to make the call.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GlEnvironment);
}  // namespace

sp::Platform& platform() {
    if (!gPlatform) std::abort();
    return *gPlatform;
}

sp::Image solidImage(int w, int h, sp::Color4B c) {
    sp::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return img;
}

sp::Image discImage(int r) {
    sp::Image img(2 * r, 2 * r);
    for (int y = 0; y < 2 * r; ++y)
        for (int x = 0; x < 2 * r; ++x) {
            // Measured from the pixel's centre. With r = 10, column 1 in row 10 is 8.51 away and
            // is filled; column 0 is 9.51 away and stays transparent.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (std::sqrt(dx * dx + dy * dy) <= r - 1) {
                uint8_t* p = img.at(x, y);
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
    return img;
}

std::string writeImage(const std::string& dir, const std::string& name, const sp::Image& img) {
    const std::string path = dir + "/" + name;
    std::string why;
    EXPECT_TRUE(sp::writePngFile(path, img, why)) << why;
    return path;
}

void GlTest::SetUp() {
    char pattern[] = "/tmp/sp_render_XXXXXX";
    dir = mkdtemp(pattern);
    engine.director().setDesignResolutionSize(kWidth, kHeight);
    platform().attach(engine);
    // The platform and its texture cache are shared by all tests, so what earlier ones left unused
    // is dropped before this test's files are looked up.
    platform().textures().purgeUnused();
    platform().textures().addSearchPath(dir);
    scene = sp::Scene::create();
    engine.director().runWithScene(scene);
}

void GlTest::TearDown() {
    engine.director().end();
    // The PNG writer may still be working in the directory, so it is waited for before the
    // directory goes.
    platform().renderer().pngWriter().waitIdle();
    std::filesystem::remove_all(dir);
}

void GlTest::onDrawingThread(const std::function<void()>& body) {
    // A GL context can be current on one thread at a time, so it is given up here before the new
    // thread takes it, and taken back after the join.
    platform().releaseCurrent();
    std::thread drawing([&body] {
        platform().makeCurrent();
        body();
        platform().releaseCurrent();
    });
    drawing.join();
    platform().makeCurrent();
}

sp::Image GlTest::draw() {
    platform().beginFrame(sp::Size(kWidth, kHeight));
    // Renders without stepping the engine: no game time passes, so repeated calls show the scene
    // as it stands.
    engine.director().render(platform().renderer());
    platform().endFrame();
    return platform().readPixels();
}

sp::Color4B GlTest::pixel(const sp::Image& img, int x, int y) {
    // Image rows run from the top: y = 0 is row 567 and y = 100 is row 467.
    const uint8_t* p = img.at(x, img.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

std::string GlTest::image(const std::string& name, const sp::Image& img) {
    writeImage(dir, name, img);
    return name;
}

}  // namespace sptest

::testing::AssertionResult Near(sp::Color4B a, sp::Color4B e, int tolerance) {
    const int d[4] = {a.r - e.r, a.g - e.g, a.b - e.b, a.a - e.a};
    for (int v : d)
        if (v > tolerance || v < -tolerance)
            return ::testing::AssertionFailure() << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ","
                                                 << int(a.a) << ") want (" << int(e.r) << "," << int(e.g) << ","
                                                 << int(e.b) << "," << int(e.a) << ") +-" << tolerance;
    return ::testing::AssertionSuccess();
}
