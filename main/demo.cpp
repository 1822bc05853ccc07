// The demo's path through the game.
#include "main/demo.h"

#include <algorithm>

#include "activities/spa_view.h"
#include "app/globals.h"
#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "screens/setting_panel.h"

namespace sp_main {
namespace {

constexpr int kSheetColumns = 4;
constexpr int kSheetShrink = 4;
constexpr int kSheetGap = 8;
constexpr double kScreenWaitSeconds = 6.0;

class Demo {
public:
    Demo(GameSession& game, ScriptRunner& runner, std::string dir) : game_(game), runner_(runner), dir_(std::move(dir)) {}

    bool waitFor(const std::string& screen) {
        const double limit = game_.time() + kScreenWaitSeconds;
        while (game_.runningScreen() != screen && game_.time() < limit) game_.frame();
        if (game_.runningScreen() == screen) return true;
        sp::log("Demo: %s did not come (still on %s)", screen.c_str(), game_.runningScreen().c_str());
        return false;
    }

    void shot(const std::string& name) {
        const std::string path = dir_ + name + ".png";
        runner_.shot(path);
        shots_.push_back(path);
        game_.frame();
    }

    // A test ad over the screen is waited out and closed, as a player would; its picture joins the shots.
    void closeTestAd(const std::string& shotName) {
        const sp::AdSimulation& ads = game_.ads().simulation();
        if (!ads.fullScreen()) return;
        while (!ads.canClose()) game_.frame();
        shot(shotName);
        const sp::Rect close = game_.ads().overlay()->closeButtonBox();
        game_.tap({close.midX(), close.midY()});
    }

    void tapOn(const sp::Node* node) {
        if (!node || !node->getParent()) return;
        const sp::Rect box = node->getBoundingBox();
        game_.tap(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }

    int play() {
        game_.advanceTo(1.6);
        shot("01_splash");
        if (!waitFor("Main_Scrren")) return 1;
        game_.advance(3.8);
        shot("02_home");
        tapOn(game_.screen<Main_Scrren>()->playButton);
        if (!waitFor("Level_Map")) return 1;
        game_.advance(1.6);
        closeTestAd("03_test_ad");
        shot("03_level_map");
        for (int n = Which_Level + 1; n <= sp_app::kLevelCount; ++n) {
            tapOn(game_.screen<Level_Map>()->nextArrow);
            game_.advance(0.7);
            shot("04_card_" + std::to_string(n));
        }
        while (Which_Level > 1) {
            tapOn(game_.screen<Level_Map>()->previousArrow);
            game_.advance(0.6);
        }
        tapOn(game_.screen<Level_Map>()->cards[1]);
        game_.advance(1.5);
        shot("05_level_1");
        if (!playSpaMask()) return 1;
        if (SettingPanel* panel = findPanel()) {
            tapOn(panel->settingButton[0]);
            game_.advance(1.0);
            shot("06_settings_panel");
        }
        game_.back();
        if (!waitFor("Level_Map")) return 1;
        game_.advance(1.6);  // the map takes touches 1.5 s after it opens
        closeTestAd("07_test_ad");
        tapOn(game_.screen<Level_Map>()->homeButton);
        if (!waitFor("Main_Scrren")) return 1;
        game_.advance(4.0);
        runner_.waitForShots();
        if (runner_.failedShots() > 0) return 1;
        return writeContactSheet(shots_, dir_ + "contact_sheet.png") ? 0 : 1;
    }

private:
    // The first page of the spa through the touch path: brush the mask on (a shot mid-stroke, the
    // rubbed trail showing the mask), then shower it off (a shot of the clean face).
    bool playSpaMask() {
        spa_View* spa = game_.screen<spa_View>();
        if (!spa) return false;
        const sp::Vec2 brushDot = sp_spa::kBrush1Dot;
        game_.down(spa->toolIcon[1]->getParent()->convertToWorldSpace(spa->toolIcon[1]->getPosition()));
        game_.frame();
        const float rows[] = {530, 605, 680, 750, 830};
        for (int row = 0; row < 5 && spa->selectedTool == 1; ++row) {
            for (float x = 140; x <= 490 && spa->selectedTool == 1; x += 12) {
                const float across = row % 2 ? 630 - x : x;
                game_.move(sp::Vec2(across, rows[row]) - brushDot);
                game_.frame();
            }
            if (row == 2) shot("05a_spa_brushing");
        }
        game_.up({320, 300});
        game_.frame();
        game_.down(spa->toolIcon[2]->getParent()->convertToWorldSpace(spa->toolIcon[2]->getPosition()));
        game_.frame();
        for (int i = 0; i < 240 && spa->selectedTool == 2; ++i) {
            game_.move(sp_spa::kMaskAt - sp_spa::kShowerProbe + sp::Vec2(i % 2 ? 20.0f : -20.0f, 0));
            game_.frame();
        }
        game_.up({320, 300});
        game_.advance(0.5);
        shot("05b_spa_washed");
        return spa->toolDone[1] == 1 && spa->toolDone[2] == 1;
    }

    SettingPanel* findPanel() {
        sp::Node* layer = game_.screenLayer();
        if (!layer) return nullptr;
        for (sp::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<SettingPanel*>(child)) return p;
        return nullptr;
    }

    GameSession& game_;
    ScriptRunner& runner_;
    std::string dir_;
    std::vector<std::string> shots_;
};

}  // namespace

bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheetPath) {
    std::vector<sp::Image> images;
    for (const std::string& path : shots) {
        sp::Image im;
        std::string why;
        if (!sp::loadPngFile(path, im, why)) {
            sp::log("Contact sheet: %s left out (%s)", path.c_str(), why.c_str());
            continue;
        }
        images.push_back(std::move(im));
    }
    if (images.empty()) {
        sp::log("Contact sheet: no shots to lay out");
        return false;
    }
    int cellW = 0, cellH = 0;
    for (const sp::Image& im : images) {
        cellW = std::max(cellW, im.width / kSheetShrink);
        cellH = std::max(cellH, im.height / kSheetShrink);
    }
    const int count = static_cast<int>(images.size());
    const int cols = std::min(kSheetColumns, count), rows = (count + kSheetColumns - 1) / kSheetColumns;
    sp::Image sheet(kSheetGap + cols * (cellW + kSheetGap), kSheetGap + rows * (cellH + kSheetGap));
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* p = sheet.at(x, y);
            p[0] = 40, p[1] = 28, p[2] = 48, p[3] = 255;
        }
    for (int i = 0; i < count; ++i) {
        const sp::Image& im = images[size_t(i)];
        const int ox = kSheetGap + (i % kSheetColumns) * (cellW + kSheetGap);
        const int oy = kSheetGap + (i / kSheetColumns) * (cellH + kSheetGap);
        for (int y = 0; y < im.height / kSheetShrink; ++y)
            for (int x = 0; x < im.width / kSheetShrink; ++x) {
                const uint8_t* src = im.at(x * kSheetShrink, y * kSheetShrink);
                std::copy(src, src + 4, sheet.at(ox + x, oy + y));
            }
    }
    std::string why;
    if (!sp::writePngFile(sheetPath, sheet, why)) {
        sp::log("Contact sheet %s not written: %s", sheetPath.c_str(), why.c_str());
        return false;
    }
    return true;
}

int runDemo(GameSession& game, ScriptRunner& runner, const std::string& outDir) {
    if (!sp::makeDirectories(outDir)) {
        sp::log("Demo: cannot make %s", outDir.c_str());
        return 1;
    }
    const std::string dir = outDir.empty() || outDir.back() == '/' ? outDir : outDir + "/";
    return Demo(game, runner, dir).play();
}

}  // namespace sp_main
