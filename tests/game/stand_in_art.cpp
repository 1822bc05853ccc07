// Sizes of the menu images (design units). The headless texture provider reads only the header.
#include "tests/game/stand_in_art.h"

#include <fstream>

namespace {

// Writes a 24-byte file for each image in a table, holding the PNG signature and the header as far
// as the width and height, and then a small LevelInfo.plist. With no pixel data or checksum, the
// files serve a reader that wants only the size; a full PNG decoder would reject them.
struct Image {
    const char* file;
    unsigned width, height;
};

constexpr Image kImages[] = {
    {"SP_Bg.png", 640, 1136},           {"SP_Loading_Title.png", 520, 300},
    {"LOADING.png", 260, 70},           {"SP_Loading_Back.png", 460, 60},
    {"SP_Loading_Progress.png", 440, 40}, {"Ad_Size.png", 640, 100},
    {"mainscreen_Background.png", 640, 1136}, {"Main_Character_1.png", 420, 700},
    {"mainscreen_title.png", 520, 260}, {"mainscreen_Play.png", 220, 220},
    {"mainscreen_Sound.png", 100, 100}, {"mainscreen_Sound_off.png", 100, 100},
    {"mainscreen_More.png", 100, 100},  {"Level_Bg.png", 640, 1136},
    {"Level_new_Next.png", 130, 130},   {"lock.png", 160, 200},
    {"Home.png", 110, 110},             {"Level_main_new_1.png", 480, 640},
    {"Level_main_new_2.png", 480, 640}, {"Level_main_new_3.png", 480, 640},
    {"Level_main_new_4.png", 480, 640}, {"Level_main_new_5.png", 480, 640},
    {"setting_1.png", 90, 90},          {"setting_2.png", 90, 90},
    {"setting_3.png", 90, 90},          {"setting_3_off.png", 90, 90},
    {"setting_4.png", 90, 90},
};

// PNG stores integers with the highest byte first: 640 is 0x280 and becomes 00 00 02 80.
void putBigEndian(std::string& s, unsigned v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
}

}  // namespace

// The directory must exist and end with a slash, because file names are appended to it directly.
void writeStandInArt(const std::string& dir) {
    for (const Image& im : kImages) {
        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        // The declared length of the header data: width and height take eight of the 13 bytes, and
        // the file stops before the other five.
        putBigEndian(bytes, 13);
        bytes += "IHDR";
        putBigEndian(bytes, im.width);
        putBigEndian(bytes, im.height);
        std::ofstream(dir + im.file, std::ios::binary) << bytes;
    }
    std::ofstream(dir + "LevelInfo.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>levels</key>\n\t<integer>5</integer>\n</dict>\n</plist>\n";
}
