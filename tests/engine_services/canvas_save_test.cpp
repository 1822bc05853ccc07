// Canvases without a renderer: what the recording canvas keeps, the files it saves and how the
// results are reported; failed saves; and a process killed in the middle of a save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/render/canvas_save.h"
#include "engine/render/png_io.h"
#include "engine/render/recording_canvas.h"
#include "temp_dir.h"
#include "tests/engine_render/save_result.h"

namespace sp {
namespace {

using test::namesIn;
using Result = test::SaveResult;

// Saves canvases through an engine that has no renderer and checks the picture on disk, the
// callback and what the write observers hear. The fixture installs the recording backend as
// fallback, so createCanvas() hands out canvases that note draws instead of rendering them. A
// save's result arrives with the next director step, so tests call frame() between saving and
// checking. The last test forks a child that is killed while writing and then inspects the
// directory it left.
constexpr float kFrameSeconds = 1.0f / 60;
// Source times zero plus destination times one minus its own alpha. Nothing is blended here; the
// test only checks that the recording keeps the function it was given.
constexpr BlendFunc kEraser{blend::kZero, blend::kOneMinusDstAlpha};

// The frame has a name and a size but no pixels. That is enough here, because the recording canvas
// notes the file name as the draw's image.
Sprite* spriteOf(const std::string& file) {
    auto frame = std::make_shared<TextureFrame>();
    frame->file = file;
    frame->size = Size(8, 8);
    return Sprite::createWithFrame(frame);
}

class CanvasSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // What the wiring gives an engine that no renderer draws for.
        engine.setFallbackCanvasBackend(std::make_unique<RecordingCanvasBackend>(engine));
        engine.setFiles(&files);
        files.addWriteObserver([this](const std::string& path, bool ok) { reported.push_back({path, ok}); });
    }
    // Delivers pending save results; before this step a Result still shows no calls.
    void frame() { engine.director().step(kFrameSeconds); }

    Engine engine;
    // Must be declared before files, whose initialiser reads this path.
    test::TempDir dir;
    Files files{dir.path()};
    std::vector<std::pair<std::string, bool>> reported;
};

TEST_F(CanvasSaveTest, WithoutARendererCanvasesRecordWhatIsDrawn) {
    std::unique_ptr<OffscreenCanvas> made = engine.createCanvas(64, 32);
    auto* canvas = dynamic_cast<RecordingCanvas*>(made.get());
    // The cast succeeds only if the fallback backend made the canvas.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->node()->getContentSize(), Size(64, 32));
    EXPECT_TRUE(canvas->readPixels().empty());

    Sprite* face = spriteOf("Spa_character.png");
    face->setPosition(20, 10);
    Sprite* dot = spriteOf("DOT.png");
    LogCapture logs;
    canvas->draw(face);
    EXPECT_TRUE(canvas->draws().empty());
    EXPECT_TRUE(logs.contains("outside begin()/end()")) << "a lost draw says so";

    canvas->begin();
    canvas->draw(face);
    // A plain node has no picture, yet it is recorded, with an empty image name; that is why three
    // draws are expected below.
    canvas->draw(Node::create());
    canvas->drawDot(dot, {5, 6}, kEraser);
    EXPECT_TRUE(canvas->drawing());
    canvas->end();
    ASSERT_EQ(canvas->draws().size(), 3u);
    EXPECT_EQ(canvas->draws()[0].image, "Spa_character.png");
    EXPECT_EQ(canvas->draws()[0].position, Vec2(20, 10));
    EXPECT_EQ(canvas->draws()[1].image, "");
    EXPECT_EQ(canvas->draws()[2].position, Vec2(5, 6));
    EXPECT_EQ(canvas->draws()[2].blend, kEraser);
    // One begin()/end() pair is one pass; the rejected draw before begin() did not open another.
    EXPECT_EQ(canvas->passes(), 1);
    EXPECT_FALSE(canvas->drawing());

    canvas->clear();
    EXPECT_TRUE(canvas->draws().empty());
    EXPECT_EQ(canvas->clears(), 1);
}

TEST_F(CanvasSaveTest, ARecordingCanvasSavesATransparentPictureOfItsSize) {
    std::unique_ptr<OffscreenCanvas> canvas = engine.createCanvas(64, 32);
    Result result;
    canvas->saveToFile("Dress_Photo_1.png", result.callback());
    EXPECT_EQ(result.calls, 0) << "results come in a frame";
    frame();
    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.ok);
    const std::string path = dir.file("Dress_Photo_1.png");
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, bool>>{{path, true}}));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Dress_Photo_1.png"}) << "no temporary file left";
    // The canvas keeps the name as it was asked for, whereas the callback and the observer get the
    // full path.
    EXPECT_EQ(static_cast<RecordingCanvas&>(*canvas).saves(), std::vector<std::string>{"Dress_Photo_1.png"});

    Image saved;
    std::string why;
    ASSERT_TRUE(loadPngFile(path, saved, why)) << why;
    EXPECT_EQ(saved.width, 64);
    EXPECT_EQ(saved.height, 32);
    bool transparent = true;
    // Pixels are four bytes in RGBA order, so alpha sits at 3, 7, 11 and so on.
    for (size_t i = 3; i < saved.rgba.size(); i += 4) transparent = transparent && saved.rgba[i] == 0;
    EXPECT_TRUE(transparent);
}

TEST_F(CanvasSaveTest, FailedSavesAreReportedAsFailuresWithALogLine) {
    struct Case {
        const char* name;
        std::string file;
        int width;
        bool withFiles, removeDirectory;
        const char* logged;
    };
    const Case cases[] = {
        {"writable directory gone", "Room_Photo_1.png", 16, true, true, "PNG not saved: "},
        {"a folder in the name", "../Room_Photo_1.png", 16, true, false, "not a plain file name"},
        {"no name", "", 16, true, false, "not a plain file name"},
        {"an empty canvas", "Room_Photo_1.png", 0, true, false, "the canvas is empty"},
        {"no writable directory", "Room_Photo_1.png", 16, false, false, "no writable directory"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TempDir own;
        // The files live one level below the temporary directory, so a case can remove the
        // writable directory and leave its parent in place.
        Files ownFiles(own.file("data"));
        std::vector<bool> seen;
        ownFiles.addWriteObserver([&](const std::string&, bool ok) { seen.push_back(ok); });
        engine.setFiles(k.withFiles ? &ownFiles : nullptr);
        if (k.removeDirectory) {
            // rmdir takes only empty directories, so this has to come before anything is saved.
            ASSERT_EQ(rmdir(ownFiles.writablePath().c_str()), 0);
        }
        std::unique_ptr<OffscreenCanvas> canvas = engine.createCanvas(k.width, 16);
        LogCapture logs;
        Result result;
        canvas->saveToFile(k.file, result.callback());
        frame();
        EXPECT_EQ(result.calls, 1);
        EXPECT_FALSE(result.ok);
        // The observer belongs to the Files object. Without one there is nobody to tell, but the
        // callback still has to come, exactly once.
        EXPECT_EQ(seen, k.withFiles ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_TRUE(logs.contains(k.logged));
    }
}

TEST_F(CanvasSaveTest, ScreenCaptureWithoutARendererFailsAndIsReported) {
    Result result;
    engine.captureScreen("Saved_Image.png", result.callback());
    frame();
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.ok);
    // The failure is reported under the full path the picture would have had.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, bool>>{{dir.file("Saved_Image.png"), false}}));
}

// --- a kill in the middle of a save ---

// The child may write this many bytes into a file: the new picture's temporary file is cut off
// here, and the kernel's SIGXFSZ is turned into a SIGKILL at that very moment.
constexpr rlim_t kWriteLimitBytes = 1024;
constexpr int kBigSide = 1024;  // either picture encodes to far more than the limit

// Random bytes hardly compress, so 1024 x 1024 x 4 bytes stay near 4 MiB as a PNG, far above the
// write limit. The fixed seed gives the same picture on each run.
Image noise(int side) {
    Image img(side, side);
    Random random(7);
    for (uint8_t& byte : img.rgba) byte = static_cast<uint8_t>(random.next());
    return img;
}

// Runs in the forked child and never returns to the test body. It builds its own engine and files,
// then saves by one of the two paths until the write limit ends the process.
[[noreturn]] void saveUntilKilled(const std::string& dirPath, bool onTheWriterThread) {
    rlimit limit{kWriteLimitBytes, kWriteLimitBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    // A handler may call only async-signal-safe functions; kill and getpid are both on that list.
    signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
    Engine engine;
    Files files(dirPath);
    engine.setFiles(&files);
    if (onTheWriterThread) {
        PngWriteQueue writer;
        savePngInBackground(engine, writer, dirPath + "Tree_Photo_1.png", noise(kBigSide), PngAlpha::Straight, {});
        // Without this wait the child could reach _exit before the writer thread had hit the
        // limit.
        writer.waitIdle();
    } else {
        // A transparent picture compresses extremely well, so it is made larger: 4096 x 4096 x 4
        // bytes is 64 MiB, and even deflate's best ratio of about 1032 to 1 leaves some 65,000
        // bytes.
        RecordingCanvas canvas(engine, kBigSide * 4, kBigSide * 4);
        canvas.saveToFile("Tree_Photo_1.png", {});
    }
    _exit(0);  // reached only when the kill did not come
}

TEST_F(CanvasSaveTest, AKillDuringASaveLeavesTheOldFileByteForByte) {
    struct Case { const char* name; bool onTheWriterThread; };
    const Case cases[] = {{"GL canvases: encoded on the writer thread", true},
                          {"recording canvases: encoded at once", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TempDir own;
        const std::string target = own.file("Tree_Photo_1.png");
        std::string why;
        // The old photo is 4 x 4 and its later replacement 8 x 8, so the width tells them apart.
        ASSERT_TRUE(writePngFile(target, Image(4, 4), why)) << why;
        const std::optional<std::string> old = Files::readFile(target);
        ASSERT_TRUE(old.has_value());

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(own.path(), k.onTheWriterThread);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that reached _exit would count as exited, not signalled, and the checks below
        // would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed mid-save";

        EXPECT_EQ(Files::readFile(target), old) << "the old photo is intact";
        // The proof that the kill came in the middle of writing: the cut-off temporary file.
        std::vector<std::string> names = namesIn(own.path());
        ASSERT_EQ(names.size(), 2u);
        // The order in which names are listed is not relied on.
        const std::string temp = names[0] == "Tree_Photo_1.png" ? names[1] : names[0];
        EXPECT_EQ(temp.rfind("Tree_Photo_1.png.tmp-", 0), 0u) << temp;
        // The kernel lets a file grow up to the limit and refuses the rest, so the size is exactly
        // 1024.
        EXPECT_EQ(Files::readFile(own.path() + temp)->size(), kWriteLimitBytes);

        // The next start sweeps the cut-off temporary away; its save replaces the old photo.
        Files ownFiles(own.path());
        // The temporary belongs to the child's process id, not to this one, so the sweep may take
        // it.
        EXPECT_EQ(namesIn(own.path()), std::vector<std::string>{"Tree_Photo_1.png"});
        engine.setFiles(&ownFiles);
        Result result;
        // The canvas is a temporary that is gone before frame() runs; the result must arrive all
        // the same.
        engine.createCanvas(8, 8)->saveToFile("Tree_Photo_1.png", result.callback());
        frame();
        EXPECT_TRUE(result.ok);
        Image now;
        ASSERT_TRUE(loadPngFile(target, now, why)) << why;
        EXPECT_EQ(now.width, 8);
    }
}

}  // namespace
}  // namespace sp
