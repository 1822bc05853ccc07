// The decoration test driver.
#include "tests/activities/decoration_fixture.h"

#include <cstdlib>

#include "app/settings_keys.h"

// The canvas keeps references to this witness and its engine, so both must outlive it.
std::unique_ptr<sp::OffscreenCanvas> PhotoWitness::createCanvas(int width, int height) {
    // Records the scene's scale at each draw, then lets a recording canvas do the rest.
    class Canvas final : public sp::OffscreenCanvas {
    public:
        Canvas(PhotoWitness& w, sp::Engine& e, int width, int height)
            : OffscreenCanvas(width, height), witness_(w), engine_(e), inner_(e, width, height) {}
        sp::Node* node() override { return inner_.node(); }
        void clear(sp::Color4B c) override { inner_.clear(c); }
        void begin() override { inner_.begin(); }
        void draw(sp::Node* n) override {
            // The scale is read during the draw because the scene may be stretched only for the
            // photo: at Done under a banner it goes from 0.8 to 1 and back to 0.8, and a later
            // read would see 0.8. With no running scene, 0 is recorded.
            const sp::Scene* s = engine_.director().getRunningScene();
            witness_.draws.push_back({n, s ? s->getScaleY() : 0.0f, width(), height()});
            inner_.draw(n);
        }
        void end() override { inner_.end(); }
        sp::Image readPixels() override { return inner_.readPixels(); }
        void saveToFile(const std::string& f, sp::CanvasSaved done) override { inner_.saveToFile(f, std::move(done)); }

    private:
        PhotoWitness& witness_;
        sp::Engine& engine_;
        sp::RecordingCanvas inner_;
    };
    return std::make_unique<Canvas>(*this, engine_, width, height);
}

// Writes no file: a callback, if given, gets false and an empty name before this returns.
void PhotoWitness::captureScreen(const std::string&, sp::CanvasSaved done) {
    if (done) done(false, "");
}

void DecorationTest::TearDown() {
    // The engine was handed a raw pointer to the witness, so it is withdrawn before the base class
    // tears down.
    if (witness) game().engine().setCanvasBackend(nullptr);
    GameTest::TearDown();
}

void DecorationTest::enterLevel(int level) {
    bootUnlocked();
    openLevel(level);
}

void DecorationTest::bootUnlocked() {
    // Cleared before the boot, so that a written script holds this run's touches alone.
    clearScript();
    boot();
    // A test that wants real pixels must set drawForReal before this call. The witness needs the
    // booted engine, and must be installed before a level draws its photo.
    if (!drawForReal) {
        witness = std::make_unique<PhotoWitness>(game().engine());
        game().engine().setCanvasBackend(witness.get());
    }
    for (int n = 3; n <= sp_app::kLevelCount; ++n) game().store().setBool(sp_app::levelInfoKey(n), true);
    reachHome();
}

void DecorationTest::openLevel(int level) {
    if (game().runningScreen() == "Main_Scrren") {
        recordedTap(centreOf(home()->playButton));
        after(1.0 + 0.5 + 1.6);
    }
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    // Which_Level is read again after each arrow, so this works from either side of the card.
    // Nothing bounds the loop: the level must be one the arrows can reach.
    while (Which_Level != level) {
        recordedTap(centreOf(Which_Level < level ? levelMap()->nextArrow : levelMap()->previousArrow));
        after(0.6);
    }
    recordedTap(centreOf(levelMap()->cards[level]));
    after(0.5 + 0.6);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(game().runningScreen(), levelScreen(level));
    ASSERT_TRUE(inputOn());
}

void DecorationTest::leaveByPanel() {
    SettingPanel* p = panel();
    ASSERT_NE(p, nullptr);
    recordedTap(p->convertToWorldSpace(p->settingButton[0]->getPosition()));
    after(0.9);
    // The button's position is local to the panel, and is read only after the 0.9 s wait that
    // follows the gear tap.
    recordedTap(p->convertToWorldSpace(p->settingButton[1]->getPosition()));
    after(0.5 + 0.5 + 1.6);  // the panel's delay, the fade, the map's own touch block
}

void DecorationTest::selectCategory(int i) {
    play().openCategory(i);
    ASSERT_EQ(scene()->selectedCategory, i);
}

sp::Vec2 DecorationTest::buttonCentre(int button) { return play().buttonPoint(button); }

void DecorationTest::bringIntoView(int button) {
    ASSERT_TRUE(play().bringIntoView(button)) << "button " << button << " never came into the list's window";
}

void DecorationTest::pickButton(int button) {
    ASSERT_TRUE(play().pick(button)) << "button " << button << " never came into the list's window";
}

// Landed copies stay in the scene, parked far off the canvas, so tests compare this count with an
// earlier one.
std::vector<sp::Sprite*> DecorationTest::flyingCopies() {
    std::vector<sp::Sprite*> copies;
    for (sp::Node* child : scene()->getChildren())
        if (child->getLocalZOrder() == sp_decor::DecorationScene::kCopyZ)
            if (auto* s = dynamic_cast<sp::Sprite*>(child)) copies.push_back(s);
    return copies;
}

// An unset or empty variable writes nothing. endTime is on the game's clock, not a length.
void DecorationTest::writeScriptIfAsked(const std::string& name, const std::string& about, double endTime) {
    const char* dir = std::getenv("SP_WRITE_DECOR_SCRIPTS");
    if (!dir || !*dir) return;
    writeScript(std::string(dir) + "/" + name,
                "# " + about + "\n"
                "# Written by DecorationReplay with SP_WRITE_DECOR_SCRIPTS set; replayed from a data dir whose\n"
                "# store has levels 3 to 5 unlocked.\n",
                endTime);
}
