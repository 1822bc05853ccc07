// A GL test over the generated resources: the real renderer and texture cache, with the generated
// folder on the search path and sprites added at design points, to measure how a scene batches.
//
//   class MyPages : public sptest::ResourcePages {};
//   Sprite* s = add(scene, "Penal_Btn.png", {580, 335});
//   draw(); gl().lastFrameStats().drawCalls; platform().textures().atlasPageCount();
#pragma once

#include <string>

#include "resources/generator/geometry.h"
#include "tests/engine_render/gl_fixture.h"

namespace sptest {

// Draw calls a level's frame may take while its lists glide or its popup is open.
constexpr int kDrawCallBudget = 12;
// The settings panel every level embeds draws one more batch at most.
constexpr int kSettingsPanelAllowance = 1;

class ResourcePages : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        platform().textures().addSearchPath(std::string(SP_RESOURCES_DIR) + "/");
    }

    sp::Sprite* add(sp::Node* parent, const std::string& file, sp::art::geo::Pt pos, int z = 0, bool shown = true) {
        sp::Sprite* s = sp::Sprite::create(file);
        s->setPosition(pos.x, pos.y);
        s->setVisible(shown);
        parent->addChild(s, z);
        return s;
    }
};

}  // namespace sptest
