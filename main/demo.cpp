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

// Plays the whole game by script, saves a numbered picture at each reported step and lays the
// pictures out on one contact sheet. runDemo() prepares the folder and hands over to Demo::play(),
// whose result is the exit code. During the playthrough the player calls back into shot(), which
// asks the runner for a picture and appends its path to shots_. That list, with the copied photos
// at its end, sets the order of the sheet.
constexpr int kSheetColumns = 6;
// Applies to each side, so a 720 by 1280 shot becomes a 180 by 320 cell with a sixteenth of the
// pixels.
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
        // The callback holds this object's address, so a Demo must stay where it was built while
        // the player can still report shots.
        player_.onShot = [this](const std::string& name) { shot(name); };
    }

    int play() {
        const bool played = playWholeGame(player_);
        player_.wait(kLastWait);
        // The shots have to be finished before failures are counted and before the sheet reads the
        // files back.
        runner_.waitForShots();
        // An incomplete playthrough or a failed shot ends with 1, with no photos copied and no
        // sheet written.
        if (!played || runner_.failedShots() > 0) return 1;
        // The three photos the decoration levels saved join the pictures.
        for (const char* photo : kPhotos) {
            const std::string from = player_.game().files().writablePath() + photo;
            // A photo that cannot be copied is left off the sheet but does not by itself fail the
            // run.
            if (copyFile(from, dir_ + photo)) shots_.push_back(dir_ + photo);
        }
        return writeContactSheet(shots_, dir_ + "contact_sheet.png") ? 0 : 1;
    }

private:
    void shot(const std::string& name) {
        char number[16];
        // Numbers follow the list's length, so the first file starts with "01_"; from the
        // hundredth on the prefix simply grows to three digits.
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

// Every kSheetShrink-th pixel of every kSheetShrink-th row.
sp::Image shrunk(const sp::Image& im) {
    // Integer division drops the remainder: a 642 wide image gives 160 columns, the last read from
    // x = 636, so reads stay inside the source.
    sp::Image out(im.width / kSheetShrink, im.height / kSheetShrink);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint8_t* src = im.at(x * kSheetShrink, y * kSheetShrink);
            std::copy(src, src + 4, out.at(x, y));
        }
    return out;
}
}  // namespace

bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheetPath) {
    // Each shot is shrunk as it is read: a whole playthrough's shots at full size would hold
    // three screens' worth of memory a shot.
    std::vector<sp::Image> cells;
    for (const std::string& path : shots) {
        sp::Image im;
        std::string why;
        if (!sp::loadPngFile(path, im, why)) {
            sp::log("Contact sheet: %s left out (%s)", path.c_str(), why.c_str());
            // An unreadable picture costs just its own cell; the later ones move up.
            continue;
        }
        cells.push_back(shrunk(im));
    }
    if (cells.empty()) {
        sp::log("Contact sheet: no shots to lay out");
        return false;
    }
    // The largest width and height set one cell size for the whole grid, so pictures of mixed
    // sizes cannot overlap.
    int cellW = 0, cellH = 0;
    for (const sp::Image& cell : cells) {
        cellW = std::max(cellW, cell.width);
        cellH = std::max(cellH, cell.height);
    }
    const int count = static_cast<int>(cells.size());
    // Rows round up: 14 pictures take 6 columns and 3 rows, while 4 pictures take 4 columns and 1
    // row.
    const int cols = std::min(kSheetColumns, count), rows = (count + kSheetColumns - 1) / kSheetColumns;
    // One gap leads and one follows each cell, so those 14 cells of 180 by 320 need 1136 by 992.
    sp::Image sheet(kSheetGap + cols * (cellW + kSheetGap), kSheetGap + rows * (cellH + kSheetGap));
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* p = sheet.at(x, y);
            p[0] = 40, p[1] = 28, p[2] = 48, p[3] = 255;
        }
    for (int i = 0; i < count; ++i) {
        const sp::Image& cell = cells[size_t(i)];
        // Picture 8 falls in column 2 of row 1, which puts its corner at 384, 336 with the same
        // cells.
        const int ox = kSheetGap + (i % kSheetColumns) * (cellW + kSheetGap);
        const int oy = kSheetGap + (i / kSheetColumns) * (cellH + kSheetGap);
        // Copied row by row, since the sheet's rows are longer than the cell's; 4 bytes make a
        // pixel.
        for (int y = 0; y < cell.height; ++y) std::copy_n(cell.at(0, y), cell.width * 4, sheet.at(ox, oy + y));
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
    // File names are appended directly, so "demo" becomes "demo/"; an empty name stays empty
    // rather than turning into the root folder.
    const std::string dir = outDir.empty() || outDir.back() == '/' ? outDir : outDir + "/";
    return Demo(game, runner, dir).play();
}

}  // namespace sp_main
