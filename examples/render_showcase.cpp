// The drawing services at a glance: sprites, an image button, a scroll view, a progress bar, the
// falling snow, a particle burst and the message dialog. Everything it shows is made at start-up.
//
//   render_showcase                       a window (640 x 1136 fitted to the screen)
//   render_showcase --window 360x640      a window of that size
//   render_showcase --headless [DIR]      no display: writes showcase.png and showcase_dialog.png
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/progress_timer.h"
#include "engine/platform/platform.h"
#include "engine/render/png_io.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/message_dialog.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/scroll_view.h"

using namespace sp;

namespace {
// Builds one demo scene from images generated at start-up and runs it in a window or headless.
// main() picks the platform from the arguments, writes the images and a particle plist to a
// temporary directory and adds that to the search paths, which must happen before buildScene()
// asks for them by name. The headless run advances by a fixed step, captures the scene, opens the
// dialog and captures again; the window loop advances by measured time.
constexpr float kDt = 1.0f / 60;
// 150 steps of 1/60 are 2.5 seconds, enough for the tray's two-second glide to finish before the
// first capture.
constexpr int kHeadlessFrames = 150;

// --- images made in code ---

Image shape(int w, int h, Color4B c, float (*coverage)(float x, float y)) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres map to -1..1 with y pointing up, so the shape functions do not depend
            // on the image size.
            const float a = coverage((x + 0.5f) / w * 2 - 1, 1 - (y + 0.5f) / h * 2);
            uint8_t* p = img.at(x, y);
            // Full brightness at the top row, falling to about 0.75 at the bottom.
            const float shade = 0.75f + 0.25f * (1 - static_cast<float>(y) / h);
            p[0] = static_cast<uint8_t>(c.r * shade), p[1] = static_cast<uint8_t>(c.g * shade);
            // The shape functions return values far outside 0..1, so the clamp has to come before
            // the conversion to a byte.
            p[2] = static_cast<uint8_t>(c.b * shade), p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * c.a);
        }
    return img;
}
float disc(float x, float y) { return (1 - std::hypot(x, y)) * 20; }
// The last factor fades only the corners. The middle of a side gives 0.05 * 25 * 1.2 = 1.5, which
// is solid, while a corner gives 0.05 * 25 * 0.2 = 0.25.
float roundedBox(float x, float y) { return (1 - std::max(std::fabs(x), std::fabs(y)) * 0.95f) * 25 * (1.2f - x * x * y * y); }
float star(float x, float y) {
    const float r = std::hypot(x, y), a = std::atan2(y, x);
    // The rim swings between radius 0.15 and 0.95 five times per turn, which makes the five
    // points.
    return (0.55f + 0.4f * std::cos(5 * a + kPi / 2) - r) * 20;
}

void writeResources(const std::string& dir) {
    std::string why;
    auto save = [&](const char* name, const Image& img) { writePngFile(dir + "/" + name, img, why); };
    // shape() takes a plain function pointer, so only a lambda without captures can be passed.
    save("sky.png", shape(640, 1136, {40, 60, 120, 255}, [](float, float) { return 1.0f; }));
    save("ornament.png", shape(96, 96, {220, 40, 60, 255}, disc));
    save("gift.png", shape(110, 110, {60, 170, 90, 255}, roundedBox));
    save("star.png", shape(120, 120, {250, 210, 60, 255}, star));
    save("button.png", shape(220, 90, {230, 90, 130, 255}, roundedBox));
    save("button_pressed.png", shape(220, 90, {170, 50, 90, 255}, roundedBox));
    save("bar_frame.png", shape(420, 44, {255, 255, 255, 120}, roundedBox));
    save("bar.png", shape(400, 28, {120, 220, 255, 255}, roundedBox));
    save("spark.png", shape(24, 24, {255, 255, 255, 255}, disc));
    // The stream is a temporary, closed at the end of this statement, so the text is flushed
    // before the particle system reads it.
    std::ofstream(dir + "/sparkle.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>120</integer><key>duration</key><real>-1</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>60</real>
<key>speed</key><real>160</real><key>speedVariance</key><real>40</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>-200</real>
<key>particleLifespan</key><real>1.2</real><key>particleLifespanVariance</key><real>0.3</real>
<key>startParticleSize</key><real>22</real><key>startParticleSizeVariance</key><real>6</real>
<key>finishParticleSize</key><real>4</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.85</real><key>startColorBlue</key><real>0.3</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.3</real><key>finishColorBlue</key><real>0.6</real><key>finishColorAlpha</key><real>0</real>
<key>sourcePositionVariancex</key><real>20</real><key>sourcePositionVariancey</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>spark.png</string><key>emitterType</key><integer>0</integer>
</dict></plist>
)";
}

// --- the scene ---

Scene* buildScene(Engine& engine) {
    Scene* scene = Scene::create();
    auto* bg = Sprite::create("sky.png");
    bg->setPosition(320, 568);
    scene->addChild(bg, -10);

    auto* snow = ParticleSnow::create();
    snow->setSpeed(50);
    // 64 units above the 1136-high canvas, so flakes are already falling when they come into view.
    snow->setPosition(320, 1200);
    scene->addChild(snow, 0);

    auto* title = Label::create("Sugarplum drawing", 40);
    title->setPosition(320, 1060);
    scene->addChild(title, 5);

    auto* starSprite = Sprite::create("star.png");
    starSprite->setPosition(320, 900);
    starSprite->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    scene->addChild(starSprite, 2);
    for (int i = 0; i < 5; ++i) {
        auto* o = Sprite::create("ornament.png");
        // Centres run from 90 to 550, evenly spaced around the middle at 320.
        o->setPosition(90.0f + i * 115, 760);
        o->setScale(0.6f + 0.1f * i);
        o->setOpacity(static_cast<uint8_t>(130 + i * 30));
        o->setFlippedX(i % 2 == 1);
        // Jump times run from 1.0 to 1.8 seconds, so the ornaments drift out of step.
        o->runAction(RepeatForever::create(Sequence::create(JumpBy::create(1.0f + 0.2f * i, {0, 0}, 30, 1))));
        scene->addChild(o, 2);
    }

    // A horizontal tray of gifts, dragged with the finger, gliding back to its start.
    auto* tray = ScrollView::create({560, 130});
    tray->setDirection(ScrollView::Direction::Horizontal);
    tray->addChild(LayerColor::create({255, 255, 255, 50}, 12 * 140, 130));
    for (int i = 0; i < 12; ++i) {
        auto* g = Sprite::create(i % 3 == 2 ? "star.png" : "gift.png");
        // Each item sits in the middle of a 140-wide cell; the last centre, 1610, leaves 70 to the
        // content's end at 1680.
        g->setPosition(70.0f + i * 140, 65);
        // Both varying channels stay within a byte up to i = 11, where they are 90 and 238.
        g->setColor(Color3B(static_cast<uint8_t>(255 - i * 15), 255, static_cast<uint8_t>(150 + i * 8)));
        tray->addChild(g);
    }
    // Has to come before the offsets below, since their limits follow from it: 560 - 1680 = -1120.
    tray->setContentSize({12 * 140, 130});
    tray->setPosition(40, 520);
    // Jumps to the far end first, which gives the glide below its starting point.
    tray->setContentOffset(tray->minContainerOffset());
    tray->setContentOffsetInDuration({0, 0}, 2.0f);
    scene->addChild(tray, 3);

    auto* frame = Sprite::create("bar_frame.png");
    frame->setPosition(320, 420);
    scene->addChild(frame, 3);
    auto* bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setPosition(320, 420);
    // The final step takes no time, so the bar snaps back to empty before the next fill.
    bar->runAction(RepeatForever::create(Sequence::create(ProgressTo::create(2.0f, 100), DelayTime::create(0.5f),
                                                          ProgressTo::create(0, 0))));
    scene->addChild(bar, 4);

    auto* burst = ParticleSystem::create("sparkle.plist");
    burst->setPosition(320, 230);
    scene->addChild(burst, 6);

    auto* button = MenuItemImage::create("button.png", "button_pressed.png", [scene](Ref*) {
        MessageDialog::show(scene, "No Ads To Display", "Please Try After Sometime");
    });
    button->setPosition(320, 300);
    auto* caption = Label::create("Press me", 30);
    // The middle of the 220 by 90 button image, in the button's own coordinates.
    caption->setPosition(110, 45);
    button->addChild(caption, 1);
    scene->addChild(Menu::createWithItems({button}), 7);
    (void)engine;
    return scene;
}

bool capture(Platform& platform, Engine& engine, const std::string& dir, const std::string& name) {
    // The callback writes these through references, so it has to run before capture() returns.
    bool ok = false, done = false;
    platform.captureScreen(dir, name, [&](bool success, const std::string& path) {
        ok = success;
        done = true;
        std::printf("%s %s\n", success ? "wrote" : "could not write", path.c_str());
    });
    // The order matters: this frame supplies the picture, the wait lets the PNG writer finish, and
    // the step after it delivers the result.
    platform.frame(engine.director(), kDt);
    platform.renderer().pngWriter().waitIdle();
    engine.director().step(kDt);  // runs the completion on the main thread
    // done separates a callback that never ran from one that reported failure.
    return done && ok;
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string outDir = ".";
    Size window = kDefaultWindowSize;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
            // The directory is optional: a following argument that starts with a dash is left for
            // the next turn of the loop.
            if (i + 1 < argc && argv[i + 1][0] != '-') outDir = argv[++i];
        } else if (arg == "--window" && i + 1 < argc && Platform::parseWindowSize(argv[i + 1], window)) {
            // The condition has already stored the size in window; this only skips its text. A
            // size that does not parse ends in the usage message instead.
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--window WxH] [--headless [DIR]]\n", argv[0]);
            return 2;
        }
    }
    // A headless run always uses the default size, even when --window was given.
    auto platform = headless ? Platform::createHeadless(kDefaultWindowSize) : Platform::createDesktop("Sugarplum showcase", window);
    if (!platform) return 1;

    const std::string resources = (std::filesystem::temp_directory_path() / "sugarplum_showcase").string();
    std::filesystem::create_directories(resources);
    writeResources(resources);

    // Declared after platform, so it is destroyed first, while the platform it is attached to
    // still exists.
    Engine engine;
    engine.director().setDesignResolutionSize(640, 1136);
    platform->attach(engine);
    platform->textures().addSearchPath(resources);
    platform->onBackground = [&] { engine.director().stopAnimation(); };
    platform->onForeground = [&] { engine.director().startAnimation(); };
    Scene* scene = buildScene(engine);
    engine.director().runWithScene(scene);

    if (headless) {
        for (int i = 0; i < kHeadlessFrames; ++i) platform->frame(engine.director(), kDt);
        bool ok = capture(*platform, engine, outDir, "showcase.png");
        MessageDialog::show(scene, "No Ads To Display", "Please Try After Sometime");
        // capture() stands on the left of && so the second picture is attempted even if the first
        // one failed.
        ok = capture(*platform, engine, outDir, "showcase_dialog.png") && ok;
        engine.director().end();
        return ok ? 0 : 1;
    }
    auto last = std::chrono::steady_clock::now();
    while (platform->pollEvents(engine.director())) {
        const auto now = std::chrono::steady_clock::now();
        // The cap keeps a stall from making animations leap: after a 3-second pause the scene
        // advances by 0.1.
        const float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        // When frame() returns false, the sleep keeps the loop from spinning at full speed.
        if (!platform->frame(engine.director(), dt)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    engine.director().end();
    return 0;
}
