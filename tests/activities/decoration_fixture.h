// Drives the decoration levels like a player: from the level map (through its arrows) into level 3,
// 4 or 5, then category taps, item taps and list drags at design coordinates on the virtual clock,
// with the generated art in place. Every touch is recorded, so a run can be written as a replay script.
//
//   class DressupTest : public DecorationTest {};
//   TEST_F(DressupTest, Dresses) {
//       enterLevel(3);
//       selectCategory(0);            // the dress list opens and glides to its first button
//       pickButton(4);                // dress 4 flies onto the girl and is worn 0.5 s later
//       EXPECT_EQ(Dressup_Count, 4);
//   }
#pragma once

#include <string>
#include <vector>

#include "activities/decoration_scene.h"
#include "engine/render/recording_canvas.h"
#include "main/play_decoration.h"
#include "tests/game/game_harness.h"

// Records what the running scene looked like whenever a photo was drawn: the canvases the engine
// makes record their draws, and this backend keeps the scene's vertical scale at each draw.
class PhotoWitness final : public sp::CanvasBackend {
public:
    struct Draw {
        const sp::Node* node;
        float sceneScaleY;
        int width, height;
    };
    explicit PhotoWitness(sp::Engine& engine) : engine_(engine) {}
    std::unique_ptr<sp::OffscreenCanvas> createCanvas(int width, int height) override;
    void captureScreen(const std::string& fileName, sp::CanvasSaved done) override;
    std::vector<Draw> draws;

private:
    sp::Engine& engine_;
};

class DecorationTest : public GameTest {
protected:
    void TearDown() override;

    // Boots with levels 3 to 5 unlocked, then opens `level`.
    void enterLevel(int level);
    void bootUnlocked();
    // From the home screen or an activity's settings panel to the level map, along the map's arrows
    // to `level`'s card and into it; the scene's touches are accepted when it returns.
    void openLevel(int level);
    // The settings panel's way back to the level map (gear, then its level-map button).
    void leaveByPanel();
    sp_decor::DecorationScene* scene() { return game().screen<sp_decor::DecorationScene>(); }
    bool inputOn() { return game().engine().events().isEnabled(); }
    // The lists' moves as the demo and the whole-game run play them.
    sp_main::DecorationPlay play() { return sp_main::DecorationPlay(player()); }

    // Taps category i's button and waits out its lock and the list's glide.
    void selectCategory(int i);
    // Drags the open list until button i is wholly inside its window.
    void bringIntoView(int button);
    // The centre of button i of the open list, on the screen.
    sp::Vec2 buttonCentre(int button);
    // Taps button i of the open list (scrolling to it first) and waits until the item is applied.
    void pickButton(int button);
    // The flying copies: the scene's sprites at the copies' z-order.
    std::vector<sp::Sprite*> flyingCopies();

    // Writes every touch since boot as a replay script, when SP_WRITE_DECOR_SCRIPTS names a folder.
    void writeScriptIfAsked(const std::string& name, const std::string& about, double endTime);

    std::unique_ptr<PhotoWitness> witness;
};
