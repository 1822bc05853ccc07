// Every generated file exists and decodes: PNGs at their manifest size with an alpha channel, plists
// as XML property-list dictionaries (the sounds are tested in sounds_test.cpp).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/dressup_content.h"
#include "content/makeup_content.h"
#include "content/room_content.h"
#include "content/tree_content.h"
#include "resources/generator/numbered.h"
#include "tests/resources/manifest_reader.h"

namespace {

// Checks the generated files from two directions. Names the game needs, built by expanding number
// ranges and walking the content tables, are looked up in the manifest and then opened in the
// folder. PNGs and plists go the other way, from each manifest entry to the decoded file. For the
// closer plist checks, a dictionary is flattened into a map so that a key's XML tag and its text
// can both be tested. The tests share constants and helpers but no changing state, so their order
// does not matter.
constexpr double kPi = 3.14159265358979323846;

using sp::test::findEntry;
using sp::test::ManifestEntry;
using sp::test::PngImage;
using sp::test::readManifest;
using sp::test::resourcePath;

// Both ends are included and numbers are not zero-padded: prefix "setting_" with 1 to 4 gives
// setting_1.png up to setting_4.png. A range whose start is above its end gives an empty list.
std::vector<std::string> expand(const std::string& prefix, int from, int to, const std::string& suffix) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// The files the game's screens name, with their number ranges expanded.
std::vector<std::string> requiredNames() {
    // Names that fit no simple number range are spelled out, such as setting_3_off.png. The list
    // need not be unique, since a repeated name is merely looked up again.
    std::vector<std::string> names = {
        "LevelInfo.plist", "Ad_Size.png", "SP_Bg.png", "SP_Loading_Title.png", "LOADING.png", "SP_Loading_Back.png",
        "SP_Loading_Progress.png", "mainscreen_Background.png", "Main_Character_1.png", "mainscreen_title.png",
        "mainscreen_Play.png", "mainscreen_Sound.png", "mainscreen_Sound_off.png", "mainscreen_More.png",
        "Play_Btn.plist", "Level_Bg.png", "Level_new_Next.png", "lock.png", "Home.png", "setting_3_off.png",
        "RP_BG.png", "RP_Rate.png", "RP_Contect.png", "RP_Star_Off.png", "RP_Star_On.png", "RP_Back_Panel.png",
        "RP_Rate_Us.png", "Rate_Close_Button.png", "DOT.png", "spa_bg.png", "Spa_Panel.png", "Spa_character.png",
        "brow_left.png", "brow_right.png", "spa_hair_1.png", "spa_pimple.png", "mask_1.png", "mask_2.png",
        "sparkel1.plist", "shower.plist", "steamWave.plist", "pimple.plist", "right_hair_1.png", "Water_Drops.png",
        "use_tool_8_1.png", "use_tool_7_1.png", "Spa_cucumber_panel.png", "Done_btn.png", "full_clean.plist",
        "Clock.png", "Clock_Small.png", "Clock_Big.png", "Clock_Second.png", "Clock_Round.png",
        "ToolCompleteParticle.plist", "tap button.mp3", "level_Btn.mp3", "bg_music.mp3", "title.mp3",
        "color tap.mp3", "select.mp3", "Shower.mp3", "HAIR DRYER.mp3", "soap rub.mp3", "success_particle_2.mp3",
        "Full_Parical.mp3", "Button_Click.mp3", "i look so doffrents.mp3", "its amazing.mp3", "its beautiful.mp3",
        "its much better now.mp3", "wow.mp3", "Gate_Panel.png", "Gate_Times.png", "Gate_Equals.png",
        "Gate_Answer.png"};
    // The digits start at 0 while the other families here start at 1, so the lower bound has to be
    // given for each family.
    for (const auto& group : {expand("Level_main_new_", 1, 5, ".png"), expand("setting_", 1, 4, ".png"),
                              expand("Spa_penal_tool_1_", 1, 9, ".png"), expand("use_tool_", 1, 9, ".png"),
                              expand("Dirt_", 1, 2, ".png"), expand("appritation_", 1, 10, ".mp3"),
                              expand("Gate_Digit_", 0, 9, ".png")})
        names.insert(names.end(), group.begin(), group.end());
    // The makeup scene: its fixed sprites, then every numbered family with item 0 included.
    for (const char* name : {"makeup_bg.png", "Makeup_WhiteEyePart.png", "macup_char_1.png", "makeup_EyeLineer.png",
                             "mack_Hair.png", "makeup_side_panel1.png", "makeup_side_panel.png",
                             "MakeupView_Zoom_Popup.png", "eyes_popup_white_part.png", "BtnDone.png", "Panel.png",
                             "Make_Btn_Circle.png"})
        names.push_back(name);
    std::vector<std::vector<std::string>> makeup = {expand("MakeupView_Zoom_Popup_", 1, 4, ".png"),
                                                    expand("Botam_makup_item_", 1, 11, ".png")};
    // Categories count from 1, so slot 0 of the table is never read, and an entry without a name
    // asks for no face layers. Item 0 is wanted too, which makes kMakeupItems + 1 files for each
    // named category.
    for (int k = 1; k <= sp_content::kMakeupCategoryCount; ++k)
        if (sp_content::kMakeupCategories[k].name)
            for (int item = 0; item <= sp_content::kMakeupItems; ++item)
                names.push_back(sp::art::numbered(sp_content::kMakeupFaceLayerFormat, k, item));
    // The family part is text because some families have a two-part number such as 3_1. Nine
    // families with items 0 to 10 make 99 names.
    for (const char* zoom : {"3_1", "2", "4", "3_2", "3_3", "1", "9", "10", "3_4"})
        makeup.push_back(expand(std::string("MakeupView_Zoom_UseItem_") + zoom + "_", 0, 10, ".png"));
    // Unlike the zoom images, these have no item 0: 11 panels with 10 items each make 110 names.
    for (int k = 1; k <= 11; ++k) makeup.push_back(expand("makup_panel_" + std::to_string(k) + "_", 1, 10, ".png"));
    // Flattens the groups gathered so far, so a family pushed into makeup below this point would
    // not be checked.
    for (const auto& group : makeup) names.insert(names.end(), group.begin(), group.end());
    // The dress-up, room and tree scenes: worn and makeup layers by family, buttons, panels and icons.
    names.insert(names.end(), {"dressup_side_panel.png", "btn_Colse.png", "Penal_Btn.png", "Room_Decoration_Penal.png",
                               "Tree_Decoration_Penal.png"});
    // From each level's table: its background and fixed sprites, worn images, list buttons and
    // category buttons by category, and the dress-up's makeup layers with every makeup item.
    using sp::art::numbered;
    // The three levels share one table type, so a category or item added to a table is demanded
    // here with no change to this test.
    for (const sp_content::DecorLevel* level : {&sp_content::kDressup, &sp_content::kRoom, &sp_content::kTree}) {
        names.push_back(level->background);
        for (const sp_content::Sprite& sprite : level->sprites)
            if (sprite.file) names.push_back(sprite.file);
        for (int n = 1; n <= level->categoryCount; ++n) {
            // The first worn image depends on the level, while buttons start at 1. With firstImage
            // 0 and 3 items, images 0, 1, 2 and 3 are needed but only buttons 1, 2 and 3.
            for (int item = level->firstImage; item <= level->category(n).items; ++item)
                names.push_back(numbered(level->wornFormat, n, item));
            for (int item = 1; item <= level->category(n).items; ++item)
                names.push_back(numbered(level->itemButtonFormat, n, item));
            names.push_back(numbered(level->categoryButtonFormat, n));
        }
        for (const sp_content::MakeupLayer& layer : level->makeup)
            for (int item = 0; layer.layer && item <= sp_content::kMakeupItems; ++item)
                names.push_back(numbered(level->wornFormat, layer.layer, item));
    }
    return names;
}

// Full-canvas pictures and the banner filler may be opaque everywhere (and are then stored without
// an alpha channel); every other image is an overlay, item or button on a transparent background.
const std::set<std::string> kOpaqueAllowed = {"SP_Bg.png",      "mainscreen_Background.png", "Level_Bg.png",
                                              "spa_bg.png",     "RP_BG.png",                 "Ad_Size.png",
                                              "makeup_bg.png",  "Dressup_Bg.png",            "Room_Decoration_Bg.png",
                                              "Tree_Decoration_Bg.png"};

// Manifest and folder are checked separately, because an entry can be listed without its file
// being there. A name missing from the manifest ends the test, while a missing file is reported
// and the loop goes on.
TEST(ResourceFiles, ManifestListsEveryFileTheScreensName) {
    const auto all = readManifest();
    for (const std::string& name : requiredNames()) {
        const ManifestEntry* e = findEntry(all, name);
        ASSERT_NE(e, nullptr) << name << " missing from the manifest";
        EXPECT_TRUE(std::ifstream(resourcePath(name)).good()) << name << " missing from the folder";
    }
}

// Walks the manifest rather than the required names, so an image that no screen names is checked
// as well.
TEST(ResourceFiles, PngsDecodeAtTheirSizeWithAlpha) {
    int count = 0;
    for (const ManifestEntry& e : readManifest()) {
        if (e.kind != "png") continue;
        ++count;
        const PngImage im = PngImage::load(e.name);
        // Stops here on a failed decode, as the size and alpha checks below mean nothing without a
        // valid surface.
        ASSERT_TRUE(im.ok()) << e.name;
        EXPECT_EQ(im.width(), e.width) << e.name;
        EXPECT_EQ(im.height(), e.height) << e.name;
        // Two checks are needed because an image can carry an alpha channel and still be opaque at
        // every pixel.
        if (!kOpaqueAllowed.count(e.name)) {
            EXPECT_TRUE(im.hasAlphaChannel()) << e.name;
            EXPECT_TRUE(im.anyTransparent()) << e.name << " has no transparent background";
        }
    }
    // Guards the loop itself: with an empty manifest it would check nothing and still pass.
    EXPECT_GT(count, 80);
}

TEST(ResourceFiles, ButtonsAreBigEnoughForSmallFingers) {
    const auto all = readManifest();
    for (const char* name : {"mainscreen_Play.png", "mainscreen_Sound.png", "mainscreen_Sound_off.png",
                             "mainscreen_More.png", "Home.png", "Level_new_Next.png", "setting_1.png", "setting_2.png",
                             "setting_3.png", "setting_3_off.png", "setting_4.png", "Done_btn.png", "RP_Rate.png",
                             "RP_Contect.png"}) {
        const ManifestEntry* e = findEntry(all, name);
        ASSERT_NE(e, nullptr) << name;
        // The shorter side decides, so 200 by 80 fails although it is wide, and 90 by 90 just
        // passes.
        EXPECT_GE(std::min(e->width, e->height), 90) << name;
    }
}

// --- property lists ------------------------------------------------------------------------------------

// Reads a plist dictionary into key -> (type tag, text).
std::map<std::string, std::pair<std::string, std::string>> readDict(const pugi::xml_node& dict) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        // Takes whatever element follows the key, relying on the strict key, value, key, value
        // order of a plist. The parser's default options drop comments and blank text, so neither
        // can come between the two.
        const pugi::xml_node v = k.next_sibling();
        // A key emitterType followed by an integer element holding 0 is stored as {"integer",
        // "0"}. A nested dictionary gives the tag "dict" with empty text, and a repeated key keeps
        // its last value.
        out[k.text().get()] = {v.name(), v.text().get()};
    }
    return out;
}

TEST(ResourceFiles, PlistsAreDictionaries) {
    int count = 0;
    for (const ManifestEntry& e : readManifest()) {
        if (e.kind != "plist") continue;
        ++count;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(resourcePath(e.name).c_str())) << e.name;
        const pugi::xml_node root = doc.child("plist");
        ASSERT_TRUE(root) << e.name;
        EXPECT_TRUE(root.child("dict")) << e.name;
        EXPECT_FALSE(root.child("dict").next_sibling()) << e.name << ": one dictionary only";
    }
    // The exact count is LevelInfo.plist plus the seven particle files listed in the next test, so
    // adding a plist means updating this number.
    EXPECT_EQ(count, 8);
}

TEST(ResourceFiles, ParticleFilesCarryEveryKeyTheReaderUses) {
    const char* reals[] = {"duration", "emissionRate", "angle", "angleVariance", "speed", "speedVariance", "gravityx",
                           "gravityy", "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
                           "tangentialAccelVariance", "particleLifespan", "particleLifespanVariance",
                           "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
                           "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
                           "rotationEndVariance", "sourcePositionVariancex", "sourcePositionVariancey"};
    const auto all = readManifest();
    for (const char* file : {"Play_Btn.plist", "sparkel1.plist", "shower.plist", "steamWave.plist", "pimple.plist",
                             "full_clean.plist", "ToolCompleteParticle.plist"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(resourcePath(file).c_str())) << file;
        const auto d = readDict(doc.child("plist").child("dict"));
        // A missing key is compared as an empty tag, which reports a failure for that key instead
        // of throwing from at(). A whole number tagged integer fails here too.
        for (const char* k : reals) EXPECT_EQ(d.count(k) ? d.at(k).first : "", "real") << file << " " << k;
        for (const char* part : {"Red", "Green", "Blue", "Alpha"})
            for (const char* prefix : {"startColor", "startColorVariance", "finishColor", "finishColorVariance"}) {
                const std::string k = std::string(prefix) + part;
                // Must come before at(), which throws on a missing key. The loops join 4 prefixes
                // with 4 channels, for example startColorVarianceRed, giving 16 keys.
                ASSERT_EQ(d.count(k), 1u) << file << " " << k;
                const double v = std::atof(d.at(k).second.c_str());
                EXPECT_TRUE(v >= 0 && v <= 1) << file << " " << k;
            }
        for (const char* k : {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"})
            EXPECT_EQ(d.count(k) ? d.at(k).first : "", "integer") << file << " " << k;
        EXPECT_EQ(d.at("emitterType").second, "0") << file;
        EXPECT_GT(std::atoi(d.at("maxParticles").second.c_str()), 0) << file;
        const double duration = std::atof(d.at("duration").second.c_str());
        // -1 is the only value accepted that is not positive; 0 fails.
        EXPECT_TRUE(duration == -1 || duration > 0) << file;
        EXPECT_GT(std::atof(d.at("particleLifespan").second.c_str()), 0) << file;
        ASSERT_EQ(d.count("textureFileName"), 1u) << file;
        const ManifestEntry* tex = findEntry(all, d.at("textureFileName").second);
        // Has to stop the test when the lookup finds nothing, since tex is dereferenced next.
        ASSERT_NE(tex, nullptr) << file << " names a texture that is not generated";
        EXPECT_EQ(tex->kind, "png");
    }
}

TEST(ResourceFiles, ShowerSprayPointsDownAndSteamRises) {
    const auto angleOf = [](const char* file) {
        pugi::xml_document doc;
        doc.load_file(resourcePath(file).c_str());
        // If the file does not load, the dictionary is empty and at() throws, so the test fails
        // rather than using a made-up angle.
        return std::atof(readDict(doc.child("plist").child("dict")).at("angle").second.c_str());
    };
    // Comparing sines makes equal directions equal: 270 and -90 degrees both give -1. The shower
    // passes strictly between 210 and 330 degrees, the steam roughly between 64 and 116.
    const double shower = std::sin(angleOf("shower.plist") * kPi / 180);
    const double steam = std::sin(angleOf("steamWave.plist") * kPi / 180);
    EXPECT_LT(shower, -0.5);
    EXPECT_GT(steam, 0.9);
}

TEST(ResourceFiles, LevelInfoDescribesFiveLevels) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resourcePath("LevelInfo.plist").c_str()));
    const pugi::xml_node dict = doc.child("plist").child("dict");
    // Only top-level keys are read, so keys inside a level's own dictionary do not mix with these.
    // The level entries are therefore tested by tag alone.
    const auto d = readDict(dict);
    EXPECT_EQ(d.at("LevelCount").second, "5");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d.at("Level_" + std::to_string(n)).first, "dict") << n;
}

}  // namespace
