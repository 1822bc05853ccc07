// Level 3, the dress-up: the girl made up in level 2 (her makeup layers at the figure's scale) under
// six worn families. Worn image 0 of a family is what she wears before a choice and after the remove
// button; the choices are kept by globals of the game, not here.
#pragma once

#include "content/level_content.h"

namespace sp_content {

inline constexpr DecorLevel kDressup = [] {
    DecorLevel c{};
    c.background = "Dressup_Bg.png";
    c.photo = "Dress_Photo_1.png";
    c.wornFormat = "dressup_use_item_%d_%d.png";   // worn families 1 to 6, makeup layers 7 to 15
    c.itemButtonFormat = "Dressup_panel_%d_%d.png";
    c.categoryButtonFormat = "Dressup_penal_Tool_%d.png";
    c.firstImage = 0;
    c.categoryCount = 6;
    //                  name        items worn        art (w, h)
    c.categories[0] = {"dress",     10, {306, 662}, {240, 430}};
    c.categories[1] = {"hair",      10, {307, 946}, {190, 270}};
    c.categories[2] = {"necklace",  10, {290, 844}, {90, 80}};
    c.categories[3] = {"earrings",  10, {295, 921}, {130, 60}};
    c.categories[4] = {"shoes",     10, {299, 213}, {120, 96}};
    c.categories[5] = {"bag",       10, {305, 590}, {200, 170}};
    // The eye whites and the eye colour lie under the body, whose eye openings are transparent.
    c.sprites[0] = {"dressup_EyeWhite.png", {295, 949}, {80, 28}, true};
    c.sprites[1] = {"Dressup_character.png", {300, 575}, {200, 850}, true};
    c.sprites[2] = {"Dressp_EyeLineer.png", {295, 950}, {90, 34}};
    //               layer, makeup category, at, art
    c.makeup[0] = {7, 1, {295, 950}, {80, 28}};    // eye colour
    c.makeup[1] = {8, 3, {295, 964}, {90, 24}};    // eyebrows
    c.makeup[2] = {9, 5, {295, 953}, {90, 32}};    // eyeshadow
    c.makeup[3] = {10, 8, {294, 958}, {90, 32}};   // candy eyeshadow
    c.makeup[4] = {11, 4, {295, 954}, {96, 36}};   // eyelashes
    c.makeup[5] = {12, 6, {294, 913}, {40, 24}};   // lipstick
    c.makeup[6] = {13, 10, {294, 913}, {40, 24}};  // fruit lips
    c.makeup[7] = {14, 11, {294, 913}, {40, 24}};  // candy lips
    c.makeup[8] = {15, 2, {293, 923}, {80, 30}};   // blush
    // Her face and makeup, then the outfit from the feet up, the earrings last.
    const SubjectRow subject[] = {
        {Layer::Sprite, 0}, {Layer::Makeup, 0}, {Layer::Sprite, 1}, {Layer::Makeup, 1}, {Layer::Makeup, 2},
        {Layer::Makeup, 3}, {Layer::Sprite, 2}, {Layer::Makeup, 4}, {Layer::Makeup, 5}, {Layer::Makeup, 6},
        {Layer::Makeup, 7}, {Layer::Makeup, 8}, {Layer::Worn, 5},   {Layer::Worn, 1},   {Layer::Worn, 6},
        {Layer::Worn, 3},   {Layer::Worn, 2},   {Layer::Worn, 4}};
    for (int i = 0; i < int(sizeof subject / sizeof subject[0]); ++i) c.subject[i] = subject[i];

    c.layout.categoryButtons = {{60, 900}, true, 20, {96, 96}};
    // The list's column lies at x 100 of the 160 wide panel.
    ItemPanel& items = c.layout.items;
    items.file = "dressup_side_panel.png";
    items.rest = {1000, 560};
    items.open = {560, 560};
    items.z = 90;
    items.art = {160, 600};
    items.gap = 10;
    items.cross = 60;
    items.viewHeight = 530;
    items.listAt = {40, 20};
    items.button = {110, 110};
    items.frame = "Penal_Btn.png";
    items.iconScale = 0.7f;
    items.icon = {120, 120};
    items.removeButton = "btn_Colse.png";
    c.layout.done = {575, 1075};
    c.layout.settingsPanel = {-330, 570};
    return c;
}();

}  // namespace sp_content
