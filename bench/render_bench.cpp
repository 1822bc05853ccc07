// Frames per second of our renderer, of SDL_Renderer (GLES2 backend, linear filtering like ours) and
// of the floor, the least GLES2 batch there is (gl_floor_batch.h: one buffer, one draw call), on the
// same headless llvmpipe surface, 640 x 1136: (a) 2,000 blended 64 x 64 moving sprites, bound
// by fill rate; (b) 20,000 moving 4 x 4 sprites, bound by submission; (c) 2,000 sprites from 8 images,
// ours packed in one atlas page and in 8 textures of their own, SDL's in 8 textures; and (d) four
// full-canvas layers, opaque against blended, our renderer alone. Ours draws where frames change, as
// the game does (every sprite moves in every frame here, so that is everywhere), and (a) and (b) run
// again with whole frames forced, which shows what finding the change costs. Every frame ends
// with a one-pixel read-back. Five repetitions of each case run interleaved in random order and the
// ratios are of the median frame rates. Run it again as
// `LP_NUM_THREADS=2 taskset -c 0,1 build-bench/bench/bench_render` for a two-core machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_baseline.h"
#include "engine/render/gl_floor_batch.h"
#include "engine/render/texture_cache.h"

namespace {

constexpr int kWidth = 640, kHeight = 1136;
constexpr int kRepetitions = 5;

struct World {
    std::unique_ptr<sp::Platform> platform;
    std::unique_ptr<sp::Engine> engine;
    std::unique_ptr<sp::SdlBaseline> sdl;
    std::unique_ptr<sp::GlFloorBatch> floor;  // on the platform's context
};
World* gWorld = nullptr;

// A soft disc: alpha from 255 in the middle to 0 at the rim, so every pixel blends.
sp::Image disc(int side, sp::Color4B c) {
    sp::Image img(side, side);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            uint8_t* p = img.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            p[3] = static_cast<uint8_t>(std::max(0.0f, 1.0f - d) * 255);
        }
    return img;
}

// Positions and velocities shared by both renderers, so they draw the same motion.
struct Movers {
    std::vector<sp::Vec2> pos, vel;
    Movers(int n, float side) {
        sp::Random rng(1234);
        for (int i = 0; i < n; ++i) {
            pos.emplace_back(static_cast<float>(rng.uniform() * (kWidth - side)), static_cast<float>(rng.uniform() * (kHeight - side)));
            vel.emplace_back(rng.minusOneToOne() * 3, rng.minusOneToOne() * 3);
        }
    }
    void step(float side) {
        for (size_t i = 0; i < pos.size(); ++i) {
            pos[i] += vel[i];
            if (pos[i].x < 0 || pos[i].x > kWidth - side) vel[i].x = -vel[i].x;
            if (pos[i].y < 0 || pos[i].y > kHeight - side) vel[i].y = -vel[i].y;
        }
    }
};

void oursFrame(sp::Scene* scene) {
    sp::Platform& p = *gWorld->platform;
    p.beginFrame(sp::Size(kWidth, kHeight));
    scene->visit(p.renderer(), sp::Affine::identity(), 255);
    p.endFrame();  // headless: returns once the frame is drawn
}

void ours(benchmark::State& state, int count, int side, int images, bool atlas, bool fullRedraw = false) {
    sp::Platform& p = *gWorld->platform;
    p.renderer().setDamageDrawing(!fullRedraw);
    p.renderer().forgetScreen();  // the floor draws on the same surface
    sp::TextureCacheDesc desc;
    desc.maxPackedSide = atlas ? 0 : 1;  // 1: nothing is small enough to pack
    sp::TextureCache cache(p.renderer(), {}, desc);
    gWorld->engine->setTextures(&cache);
    std::vector<std::shared_ptr<const sp::TextureFrame>> frames;
    for (int i = 0; i < images; ++i) {
        const sp::Color4B c{static_cast<uint8_t>(255 - i * 20), static_cast<uint8_t>(80 + i * 20), 200, 255};
        frames.push_back(cache.generated("img" + std::to_string(i) + ".png", [&] { return disc(side, c); }));
    }
    sp::RefPtr<sp::Scene> scene(sp::Scene::create());
    std::vector<sp::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        sp::Sprite* s = sp::Sprite::createWithFrame(frames[static_cast<size_t>(i % images)]);
        scene->addChild(s);
        sprites.push_back(s);
    }
    Movers m(count, static_cast<float>(side));
    const float half = side / 2.0f;
    for (auto _ : state) {
        m.step(static_cast<float>(side));
        for (int i = 0; i < count; ++i) sprites[static_cast<size_t>(i)]->setPosition(m.pos[i].x + half, m.pos[i].y + half);
        oursFrame(scene.get());
    }
    const sp::FrameStats& stats = p.renderer().lastFrameStats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    scene->removeAllChildren();
    scene.reset();
    sp::ReleasePool::instance().drain();
    gWorld->engine->setTextures(&p.textures());
    p.renderer().setDamageDrawing(true);
}

void floorCase(benchmark::State& state, int count, int side) {
    gWorld->platform->makeCurrent();  // SDL_Renderer's case leaves its own context current
    gWorld->platform->renderer().forgetScreen();
    sp::GlFloorBatch& f = *gWorld->floor;
    sp::Image img = disc(side, {255, 80, 200, 255});
    sp::premultiplyAlpha(img);
    f.setTexture(img);
    Movers m(count, static_cast<float>(side));
    for (auto _ : state) {
        m.step(static_cast<float>(side));
        f.beginFrame(kWidth, kHeight);
        for (int i = 0; i < count; ++i)
            f.draw(sp::Rect(m.pos[i].x, m.pos[i].y, static_cast<float>(side), static_cast<float>(side)));
        f.endFrame();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Full-canvas layers stacked as a screen stacks its background and panels: wholly opaque images
// (drawn with blending off, the first one saving the clear, none hiding another) against the same images with one
// translucent texel each, which makes every layer blend.
void layers(benchmark::State& state, int count, bool opaque) {
    sp::Platform& p = *gWorld->platform;
    sp::TextureCache cache(p.renderer());
    sp::RefPtr<sp::Scene> scene(sp::Scene::create());
    for (int i = 0; i < count; ++i) {
        const auto shade = static_cast<uint8_t>(40 + i * 50);
        auto frame = cache.generated("layer" + std::to_string(i) + ".png", [&] {
            sp::Image img(kWidth, kHeight);
            for (size_t k = 0; k < img.rgba.size(); k += 4) {
                img.rgba[k] = shade, img.rgba[k + 1] = 120, img.rgba[k + 2] = 200, img.rgba[k + 3] = 255;
            }
            if (!opaque) img.rgba[3] = 254;
            return img;
        });
        sp::Sprite* s = sp::Sprite::createWithFrame(frame);
        // Each after the first a pixel to the right, so that none covers the whole canvas: the
        // renderer would leave out whatever such a layer hides.
        s->setPosition(kWidth / 2.0f + (i > 0 ? 1.0f : 0.0f), kHeight / 2.0f);
        scene->addChild(s);
    }
    for (auto _ : state) oursFrame(scene.get());
    state.counters["quads_hidden"] = p.renderer().lastFrameStats().quadsHidden;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["clears_skipped"] = p.renderer().lastFrameStats().clearsSkipped;
    scene->removeAllChildren();
    scene.reset();
    sp::ReleasePool::instance().drain();
}

void sdl(benchmark::State& state, int count, int side, int images) {
    sp::SdlBaseline& b = *gWorld->sdl;
    std::vector<int> textures;
    for (int i = 0; i < images; ++i) {
        const sp::Color4B c{static_cast<uint8_t>(255 - i * 20), static_cast<uint8_t>(80 + i * 20), 200, 255};
        textures.push_back(b.addTexture(disc(side, c)));
    }
    Movers m(count, static_cast<float>(side));
    for (auto _ : state) {
        m.step(static_cast<float>(side));
        b.beginFrame();
        for (int i = 0; i < count; ++i)
            b.draw(textures[static_cast<size_t>(i % images)],
                   sp::Rect(m.pos[i].x, kHeight - side - m.pos[i].y, static_cast<float>(side), static_cast<float>(side)));
        b.endFrame();
    }
    b.clearTextures();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The frame rate of every repetition, by case.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> fps;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("fps");
            if (r.run_type == Run::RT_Iteration && it != r.counters.end())
                fps[r.run_name.function_name].push_back(it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        auto it = fps.find(name);
        if (it == fps.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
};

void ratio(const Collector& c, const std::string& ours, const std::string& theirs, const char* goal) {
    const double a = c.median(ours), b = c.median(theirs);
    if (a <= 0 || b <= 0) return;
    std::printf("%-28s %7.1f fps   %-32s %7.1f fps   median ratio %.2f%s%s%s\n", ours.c_str(), a, theirs.c_str(),
                b, a / b, *goal ? " (goal " : "", goal, *goal ? ")" : "");
}

}  // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions unless the command line says otherwise (later flags win).
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    World world;
    world.platform = sp::Platform::createHeadless(sp::Size(kWidth, kHeight));
    if (!world.platform) return 1;
    world.engine = std::make_unique<sp::Engine>();
    world.platform->attach(*world.engine);
    world.sdl = sp::SdlBaseline::create(kWidth, kHeight);
    if (!world.sdl) return 1;
    world.platform->makeCurrent();  // SDL_Renderer's window made its own context current
    world.floor = std::make_unique<sp::GlFloorBatch>();
    gWorld = &world;
    std::printf("SDL_Renderer driver: %s\n", world.sdl->driverName().c_str());

    auto reg = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
    };
    reg("ours/2000x64", [](benchmark::State& s) { ours(s, 2000, 64, 1, true); });
    reg("ours_full_redraw/2000x64", [](benchmark::State& s) { ours(s, 2000, 64, 1, true, true); });
    reg("floor/2000x64", [](benchmark::State& s) { floorCase(s, 2000, 64); });
    reg("sdl_renderer/2000x64", [](benchmark::State& s) { sdl(s, 2000, 64, 1); });
    reg("ours/20000x4", [](benchmark::State& s) { ours(s, 20000, 4, 1, true); });
    reg("ours_full_redraw/20000x4", [](benchmark::State& s) { ours(s, 20000, 4, 1, true, true); });
    reg("floor/20000x4", [](benchmark::State& s) { floorCase(s, 20000, 4); });
    reg("sdl_renderer/20000x4", [](benchmark::State& s) { sdl(s, 20000, 4, 1); });
    reg("ours/2000x64_8_images_atlas", [](benchmark::State& s) { ours(s, 2000, 64, 8, true); });
    reg("ours/2000x64_8_textures", [](benchmark::State& s) { ours(s, 2000, 64, 8, false); });
    reg("sdl_renderer/2000x64_8_textures", [](benchmark::State& s) { sdl(s, 2000, 64, 8); });
    reg("ours/4_layers_opaque", [](benchmark::State& s) { layers(s, 4, true); });
    reg("ours/4_layers_blended", [](benchmark::State& s) { layers(s, 4, false); });

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    ratio(collector, "ours/2000x64", "floor/2000x64", ">= 1.0");
    ratio(collector, "ours/20000x4", "floor/20000x4", ">= 0.97");
    ratio(collector, "ours_full_redraw/2000x64", "floor/2000x64", "");
    ratio(collector, "ours_full_redraw/20000x4", "floor/20000x4", "");
    ratio(collector, "ours/2000x64", "sdl_renderer/2000x64", ">= 1.0");
    ratio(collector, "ours/20000x4", "sdl_renderer/20000x4", ">= 1.5");
    ratio(collector, "ours/2000x64_8_images_atlas", "sdl_renderer/2000x64_8_textures", ">= 1.0");
    ratio(collector, "ours/2000x64_8_textures", "sdl_renderer/2000x64_8_textures", ">= 1.0");
    ratio(collector, "ours/4_layers_opaque", "ours/4_layers_blended", "> 1: blending off pays");
    gWorld = nullptr;
    world.floor.reset();
    world.sdl.reset();
    world.engine.reset();
    world.platform.reset();
    benchmark::Shutdown();
    return 0;
}
