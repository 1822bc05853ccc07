// Where the art generator drew each image, and the check that a scene's sprite showing it lies
// there. The generator draws a level's layers in canvas coordinates and records where each image's
// corner lay; a sprite off that box shows its drawing off the subject it belongs to.
//
//   const DrawnArt drawn = drawnArt(sp::art::drawSpaArt);
//   expectWhereDrawn(drawn, sprite, "mask_2.png");   // shows that file, then compares the boxes
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "resources/generator/catalog.h"
#include "tests/engine_services/temp_dir.h"

using DrawnArt = std::map<std::string, sp::art::CatalogEntry>;

// Where the generator's drawing `draw` put each image, by file name.
inline DrawnArt drawnArt(void (*draw)(sp::art::Catalog&)) {
    sp::test::TempDir dir;
    sp::art::Catalog out(dir.path());
    draw(out);
    // The drawing is done: cairo's font caches and fontconfig's configuration, made by the texts
    // some images carry, are let go, so the leak check sees only the game's own memory.
    cairo_debug_reset_static_data();
    FcFini();
    DrawnArt byName;
    for (const sp::art::CatalogEntry& e : out.entries()) byName[e.name] = e;
    return byName;
}

// Whether the generator drew `file` in canvas coordinates, so that it has a place in the scene.
inline bool drawnOnCanvas(const DrawnArt& drawn, const std::string& file) {
    const auto it = drawn.find(file);
    return it != drawn.end() && it->second.onCanvas;
}

// The sprite, showing `file`, covers the box the generator drew that file in. The sprite's parent
// must draw in canvas coordinates.
inline void expectWhereDrawn(const DrawnArt& drawn, sp::Sprite* sprite, const std::string& file) {
    sprite->setTexture(file);
    const auto it = drawn.find(file);
    ASSERT_NE(it, drawn.end()) << file << " is not drawn by the generator";
    const sp::art::CatalogEntry& art = it->second;
    ASSERT_TRUE(art.onCanvas) << file << " is not drawn in canvas coordinates";
    const sp::Rect box = sprite->getBoundingBox();
    EXPECT_NEAR(box.origin.x, art.x0, 0.5f) << file << ": the scene puts it off where it was drawn";
    EXPECT_NEAR(box.origin.y, art.y0, 0.5f) << file << ": the scene puts it off where it was drawn";
    EXPECT_NEAR(box.size.width, art.width, 0.5f) << file;
    EXPECT_NEAR(box.size.height, art.height, 0.5f) << file;
}

// Every direct child sprite of `parent` (which draws in canvas coordinates) that shows an image
// drawn in canvas coordinates lies where it was drawn; returns the files checked.
inline std::set<std::string> expectChildrenWhereDrawn(const DrawnArt& drawn, const sp::Node* parent) {
    std::set<std::string> checked;
    for (sp::Node* node : parent->getChildren()) {
        auto* sprite = dynamic_cast<sp::Sprite*>(node);
        if (!sprite || !drawnOnCanvas(drawn, sprite->getTextureFile())) continue;
        const std::string file = sprite->getTextureFile();
        expectWhereDrawn(drawn, sprite, file);
        checked.insert(file);
    }
    return checked;
}
