// The demo's path through the game.
#include "main/demo.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"
#include "main/play_game.h"
#include "main/player.h"

namespace sp_main {
namespace {

// Plays the whole game through a Player, saves each shot it announces as a numbered PNG, and tiles
// the pictures into one contact sheet. runDemo prepares the folder and hands the session and the
// script runner to a Demo, whose shots_ list both numbers the files and sets the order of the
// cells. The runner is waited on before files are read back, because shots finish after they are
// asked for. The exit code is 0 only for a complete playthrough with no failed shot and a written
// sheet.
constexpr int kSheetColumns = 6;
constexpr int kSheetShrink = 4;
constexpr int kSheetGap = 8;
constexpr double kLastWait = 2.0;  // the last screen's intro, before the last shot lands
constexpr const char* kPhotos[] = {"Dress_Photo_1.png", "Room_Photo_1.png", "Tree_Photo_1.png"};

bool copyFile(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = sp::Files::readFile(from);
    if (!bytes || !sp::Files::writeFileAtomic(to, *bytes)) {
        sp::log("Demo: the photo %s was not copied", from.c_str());
        return false;
    }
    return true;
}

// Every step of the playthrough that is worth a picture becomes "NN_name.png" in the demo folder.
class Demo {
public:
    Demo(GameSession& game, ScriptRunner& runner, std::string dir) : player_(game), runner_(runner), dir_(std::move(dir)) {
        // The callback holds this, so the Demo must not be moved or copied while player_ can still
        // announce shots.
        player_.onShot = [this](const std::string& name) { shot(name); };
    }

    int play() {
        const bool played = playWholeGame(player_);
        player_.wait(kLastWait);
        runner_.waitForShots();
        if (!played || runner_.failedShots() > 0) return 1;
        // The three photos the decoration levels saved join the pictures.
        for (const char* photo : kPhotos) {
            const std::string from = player_.game().files().writablePath() + photo;
            // A photo that cannot be copied is logged and left out of the sheet; it does not
            // change the exit code.
            if (copyFile(from, dir_ + photo)) shots_.push_back(dir_ + photo);
        }
        return writeContactSheet(shots_, dir_ + "contact_sheet.png") ? 0 : 1;
    }

private:
    void shot(const std::string& name) {
        char number[16];
        // The number is taken before the path is added: with 11 shots stored, the next file starts
        // with "12_".
        std::snprintf(number, sizeof number, "%02d_", static_cast<int>(shots_.size()) + 1);
        const std::string path = dir_ + number + name + ".png";
        runner_.shot(path);
        shots_.push_back(path);
        player_.game().frame();
    }

    Player player_;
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
    // Cells take the largest shrunk width and height, so pictures of mixed sizes fit without
    // overlap; 720x1280 gives a cell of 180x320.
    for (const sp::Image& im : images) {
        cellW = std::max(cellW, im.width / kSheetShrink);
        cellH = std::max(cellH, im.height / kSheetShrink);
    }
    const int count = static_cast<int>(images.size());
    // Rows round up: 14 pictures give (14 + 5) / 6 = 3 rows, while 4 pictures give one row of only
    // 4 columns.
    const int cols = std::min(kSheetColumns, count), rows = (count + kSheetColumns - 1) / kSheetColumns;
    sp::Image sheet(kSheetGap + cols * (cellW + kSheetGap), kSheetGap + rows * (cellH + kSheetGap));
    // Gaps and unfilled cells get no picture, so the whole sheet is first painted with an opaque
    // background.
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
                // Takes one pixel from each 4x4 block without averaging. The rounded-down loop
                // bounds keep the reads inside the picture: at width 722, x ends at 179 and reads
                // column 716.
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
    // Later paths are made by plain concatenation, hence the closing slash; an empty folder stays
    // empty, since "/" would mean the root.
    const std::string dir = outDir.empty() || outDir.back() == '/' ? outDir : outDir + "/";
    return Demo(game, runner, dir).play();
}

}  // namespace sp_main
