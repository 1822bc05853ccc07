// The texture cache: lookup through the resolver and search paths, bad files, atlas packing,
// and release of unused images across scene changes.
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/atlas_packer.h"
#include "engine/render/png_io.h"
#include "engine/render/texture_cache.h"
#include "gl_fixture.h"
#include "hostile_pictures.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

// Tests how images are found, loaded, packed and let go, both through sprites on screen and by
// asking a cache directly. Image files are written to the fixture's directory and then used by
// name. Some tests build a cache of their own and lend it to the engine, so they must give the
// platform's cache back before theirs is destroyed. An image counts as unused once nothing holds
// it, which is why those tests remove the sprites and step the director before they count. The
// packer is also tested alone, without a renderer.
class TextureCacheTest : public GlTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // when the name is returned and the call can stand inside a table of cases.
    std::string writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
        return name;
    }
};

TEST_F(TextureCacheTest, MissingAndCorruptImagesLogOneLineEachAndAreLeftOut) {
    std::vector<uint8_t> png;
    std::string why;
    ASSERT_TRUE(encodePng(sptest::solidImage(16, 16, {255, 0, 0, 255}), png, why));
    // Half of a valid PNG still begins with the PNG signature, so it fails further into the
    // decoding than the five bytes of text in notapng.png.
    png.resize(png.size() / 2);
    struct Case { std::string file; std::string line; };
    const Case cases[] = {
        {"nowhere.png", "Texture not found: nowhere.png"},
        {writeBytes("empty.png", {}), "Texture unreadable: empty.png (empty file)"},
        {writeBytes("truncated.png", png), "Texture unreadable: truncated.png"},
        {writeBytes("notapng.png", {'h', 'e', 'l', 'l', 'o'}), "Texture unreadable: notapng.png"},
    };
    const std::string good = image("good.png", sptest::solidImage(10, 10, {0, 255, 0, 255}));
    for (const Case& c : cases) {
        // Made anew for each case, so the count of one line covers this file alone.
        LogCapture logs;
        // Three sprites of the same bad file, and a good one after them: the scene goes on.
        for (int i = 0; i < 3; ++i) {
            Sprite* s = Sprite::create(c.file);
            EXPECT_FALSE(s->hasTexture()) << c.file;
            s->setPosition(50, 50);
            scene->addChild(s);
        }
        Sprite* ok = Sprite::create(good);
        ok->setPosition(200, 200);
        scene->addChild(ok);
        const Image frame = draw();
        // Three sprites asked for the file, yet one line is allowed: a failed name must be
        // remembered and not reported again.
        EXPECT_EQ(logs.lines().size(), 1u) << c.file;
        EXPECT_TRUE(logs.contains(c.line)) << (logs.lines().empty() ? "" : logs.lines()[0]);
        EXPECT_TRUE(Near(pixel(frame, 200, 200), {0, 255, 0, 255}));
        // Black here shows that a sprite without a texture draws nothing.
        EXPECT_TRUE(Near(pixel(frame, 50, 50), {0, 0, 0, 255}));
        scene->removeAllChildren();
    }
}

TEST_F(TextureCacheTest, ResolverComesFirstThenSearchPathsThenTheNameItself) {
    const std::string other = dir + "/other";
    std::filesystem::create_directory(other);
    sptest::writeImage(other, "a.png", sptest::solidImage(4, 2, {255, 0, 0, 255}));
    sptest::writeImage(dir, "a.png", sptest::solidImage(2, 2, {0, 255, 0, 255}));
    // Both directories hold an a.png, so the path returned tells which source was asked first.
    TextureCache byResolver(gl(), [&](const std::string& f) { return f == "a.png" ? other + "/a.png" : ""; });
    byResolver.addSearchPath(dir);
    EXPECT_EQ(byResolver.resolvePath("a.png"), other + "/a.png");
    TextureCache byPath(gl());
    // Given with a trailing slash, yet the path expected below has just one slash between
    // directory and name.
    byPath.addSearchPath(other + "/");
    byPath.addSearchPath(dir);
    EXPECT_EQ(byPath.resolvePath("a.png"), other + "/a.png");
    // No search path has a file under this full name, so the name itself is tried last and found.
    EXPECT_EQ(byPath.resolvePath(dir + "/a.png"), dir + "/a.png");
    EXPECT_EQ(byPath.resolvePath("b.png"), "");
    EXPECT_EQ(byPath.resolvePath(""), "");
    auto f = byPath.frame("a.png");
    ASSERT_TRUE(f);
    // The two files differ in size, so 4 x 2 proves that the pixels came from the first search
    // path and not from the 2 x 2 file in the second.
    EXPECT_EQ(f->size, Size(4, 2));
    EXPECT_EQ(byPath.frame("a.png"), f);  // cached
}

TEST_F(TextureCacheTest, SmallImagesShareAnAtlasPageAndDrawInOneBatch) {
    TextureCache cache(gl());
    cache.addSearchPath(dir);
    // Must come before the sprites are created, as they get their images from the cache the engine
    // holds at that moment.
    engine.setTextures(&cache);
    const Color4B colours[8] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255}, {255, 255, 0, 255},
                                {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 128, 0, 255}, {128, 128, 128, 255}};
    for (int i = 0; i < 8; ++i) {
        Sprite* s = Sprite::create(image("small" + std::to_string(i) + ".png", sptest::solidImage(20, 20, colours[i])));
        s->setPosition(20.0f + 30 * i, 100);
        scene->addChild(s);
    }
    // At 600 wide it is kept off the shared page and has a texture of its own, hence the second
    // draw call.
    Sprite* big = Sprite::create(image("big.png", sptest::solidImage(600, 40, {255, 255, 255, 255})));
    big->setPosition(160, 300);
    scene->addChild(big);
    const Image frame = draw();
    EXPECT_EQ(cache.atlasPageCount(), 1);
    EXPECT_EQ(gl().lastFrameStats().drawCalls, 2);  // the page, then the large image's own texture
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(pixel(frame, 20 + 30 * i, 100), colours[i])) << i;
        // Edges of each image show its own colour, not a neighbour's on the page.
        EXPECT_TRUE(Near(pixel(frame, 20 + 30 * i - 9, 91), colours[i])) << i;
        EXPECT_TRUE(Near(pixel(frame, 20 + 30 * i + 9, 109), colours[i])) << i;
    }
    scene->removeAllChildren();
    engine.director().step(kDt);
    // Eight packed images and the large one. With the last of its images gone, the page must go
    // too.
    EXPECT_EQ(cache.purgeUnused(), 9);
    EXPECT_EQ(cache.atlasPageCount(), 0);
    // The engine was given a pointer to the local cache, so it gets the platform's back before
    // that cache is destroyed.
    engine.setTextures(&platform().textures());
}

TEST_F(TextureCacheTest, MemoryStaysBoundedAcrossAHundredSceneChanges) {
    // Each scene has images of its own and one shared with all the others.
    const std::string shared = image("shared.png", sptest::solidImage(64, 64, {255, 255, 255, 255}));
    for (int i = 0; i < 4; ++i) image("own" + std::to_string(i) + ".png", sptest::solidImage(300, 200, {9, 9, 9, 255}));
    image("large.png", sptest::solidImage(700, 700, {9, 9, 9, 255}));
    size_t peak = 0, first = 0;
    for (int n = 0; n < 100; ++n) {
        Scene* next = Scene::create();
        next->addChild(Sprite::create(shared));
        next->addChild(Sprite::create("own" + std::to_string(n % 4) + ".png"));
        next->addChild(Sprite::create("large.png"));
        engine.director().replaceScene(next);
        platform().frame(engine.director(), kDt);
        platform().frame(engine.director(), kDt);
        const size_t bytes = gl().textureBytes();
        // The first scene sets the measure for the 99 that follow.
        if (n == 0) first = bytes;
        peak = std::max(peak, bytes);
    }
    // The slack is room for one 2048 x 2048 texture at four bytes a pixel, 16 MiB; keeping the
    // large image of scene after scene would pass it.
    EXPECT_LE(peak, first + 2048u * 2048u * 4u);
    // A scene shows three images: the shared one, one of the four own ones and the large one. The
    // limit leaves room for one more.
    EXPECT_LE(platform().textures().imageCount(), 4u);
}

// A level that tries item after item within one scene: the cache keeps what is shown, not every
// image shown since the scene began, and the images still shown keep their pixels.
TEST_F(TextureCacheTest, ImagesNobodyHoldsAreLetGoBeforeTheCacheGrows) {
    TextureCacheDesc desc;
    desc.atlasPageSize = 256;  // four 100 x 100 images (with their padding) to a page
    // The 100 x 100 images are within this side and share a page, while the 300 x 200 ones exceed
    // it and get textures of their own.
    desc.maxPackedSide = 128;
    TextureCache cache(gl(), {}, desc);
    cache.addSearchPath(dir);
    engine.setTextures(&cache);
    Sprite* kept = Sprite::create(image("kept.png", sptest::solidImage(100, 100, {255, 0, 0, 255})));
    kept->setPosition(60, 60);
    scene->addChild(kept);
    const struct {
        const char* what;
        int width, height;
    } kinds[] = {{"packed", 100, 100}, {"own", 300, 200}};
    for (const auto& kind : kinds) {
        // The kept image and tries 0 to 2 fill the page. Try 3 finds no room, so the three tried
        // images that nobody holds must make way, rather than a second page being opened. The
        // names differ, so no try is served by an earlier one.
        for (int i = 0; i < 12; ++i) {
            const uint8_t shade = static_cast<uint8_t>(20 * i);
            const std::string name = std::string(kind.what) + std::to_string(i) + ".png";
            const Color4B colour{0, shade, 255, 255};
            Sprite* tried = Sprite::create(image(name, sptest::solidImage(kind.width, kind.height, colour)));
            tried->setPosition(300, 300);
            scene->addChild(tried);
            const Image frame = draw();
            EXPECT_TRUE(Near(pixel(frame, 300, 300), colour)) << name;
            EXPECT_TRUE(Near(pixel(frame, 60, 60), {255, 0, 0, 255})) << name << ": the shown image kept its pixels";
            // At most a page's worth: the kept image and the tried ones since the page last filled.
            EXPECT_EQ(cache.atlasPageCount(), 1) << name;
            EXPECT_LE(cache.imageCount(), 4u) << name;
            scene->removeChild(tried);
            // Lets the removed sprite go, so that its image is free to be dropped when the next
            // one needs room.
            engine.director().step(kDt);
        }
    }
    EXPECT_TRUE(cache.contains("kept.png"));
    scene->removeAllChildren();
    engine.director().step(kDt);
    engine.setTextures(&platform().textures());
}

TEST(AtlasPacker, ReleasedSpaceIsReusedAndAnEmptyPageStartsOver) {
    AtlasPacker p(256, 256);
    std::vector<PixelRect> placed;
    PixelRect r;
    while (p.insert(60, 60, r)) placed.push_back(r);
    // Four times 60 is 240, which fits in 256; a fifth would need 300.
    EXPECT_EQ(placed.size(), 16u);  // 4 x 4 of 60 in 256
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const PixelRect &a = placed[i], &b = placed[j];
            // Two rectangles are apart if one ends before the other begins on either axis; sharing
            // an edge is allowed.
            EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << " " << j;
        }
    p.release(placed[5]);
    // The page was full, so the space just released is the one place this can go, and its corner
    // must match.
    EXPECT_TRUE(p.insert(60, 60, r));
    EXPECT_EQ(r.x, placed[5].x);
    EXPECT_EQ(r.y, placed[5].y);
    EXPECT_FALSE(p.insert(300, 10, r));
    EXPECT_FALSE(p.insert(0, 10, r));
    // The rectangle inserted again equals placed[5], so this list covers what is on the page.
    for (const PixelRect& q : placed) p.release(q);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(p.freeArea(), 256 * 256);
    // Free area alone could still be in pieces; a rectangle of the page's full size fits only if
    // they have become one again.
    EXPECT_TRUE(p.insert(256, 256, r));
}

TEST_F(TextureCacheTest, AWrittenFileIsReadAnewOnEveryLoadAndNeverPacked) {
    const std::string path = dir + "/Tree_Photo_1.png";
    std::string why;
    ASSERT_TRUE(writePngFile(path, sptest::solidImage(8, 8, {255, 0, 0, 255}), why)) << why;
    Sprite* first = Sprite::createFromWrittenFile(path);
    ASSERT_NE(first, nullptr);
    first->setPosition(50, 50);
    scene->addChild(first);
    // A later playthrough writes a new photo under the same name.
    ASSERT_TRUE(writePngFile(path, sptest::solidImage(12, 12, {0, 0, 255, 255}), why)) << why;
    Sprite* second = Sprite::createFromWrittenFile(path);
    ASSERT_NE(second, nullptr);
    // The second file is 12 wide and the first was 8, so this size proves that the file was read
    // again.
    EXPECT_EQ(second->getContentSize(), Size(12, 12));
    EXPECT_NE(first->getFrame()->texture, second->getFrame()->texture);
    second->setPosition(200, 200);
    scene->addChild(second);
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 50, 50), {255, 0, 0, 255})) << "the first keeps its own picture";
    EXPECT_TRUE(Near(pixel(frame, 200, 200), {0, 0, 255, 255}));

    LogCapture logs;
    // For a missing written file the result is null, where Sprite::create above gives a sprite
    // without a texture.
    EXPECT_EQ(Sprite::createFromWrittenFile(dir + "/Dress_Photo_1.png"), nullptr);
    EXPECT_TRUE(logs.contains("Picture not found"));
}

TEST_F(TextureCacheTest, AWrittenPictureTooLargeToShowIsRefusedBeforeItIsRead) {
    for (const sptest::HostilePicture& p : sptest::writeHostilePictures(dir + "/")) {
        SCOPED_TRACE(p.name);
        LogCapture logs;
        Sprite* s = Sprite::createFromWrittenFile(p.path);
        // An entry without a refusal is the control: it must load as an 8 x 8 picture, so that
        // refusing everything would not pass.
        if (p.refusal.empty()) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getContentSize(), Size(8, 8));
        } else {
            EXPECT_EQ(s, nullptr);
            // The closing bracket is left out of the text looked for, so the refusal may be just
            // the beginning of the logged reason.
            EXPECT_TRUE(logs.contains("Picture unreadable: " + p.path + " (" + p.refusal)) << logs.lines().size();
        }
    }
}
