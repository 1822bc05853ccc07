// Level 4, the room: six decoration families around the window. Every visit starts from the same
// room; its photo holds the decorations alone, without the room's background.
#pragma once

#include "content/level_content.h"

namespace sp_content {

inline constexpr DecorLevel kRoom = [] {
    DecorLevel c{};
    c.background = "Room_Decoration_Bg.png";
    c.photo = "Room_Photo_1.png";
    c.wornFormat = "Room_use_item_%d_%d.png";
    c.itemButtonFormat = "Room_panel_%d_%d.png";
    c.categoryButtonFormat = "Room_penal_Tool_%d.png";
    c.categoryCount = 6;
    //                  name              items worn         art (w, h)  start
    c.categories[0] = {"curtains",        5, {318, 869},  {316, 420}, 1};
    c.categories[1] = {"garland",         5, {320, 1097}, {512, 78},  2};
    c.categories[2] = {"wreath",          5, {320, 805},  {150, 200}, 4};
    c.categories[3] = {"string lights",   5, {300, 1086}, {512, 100}, 1};
    c.categories[4] = {"wall picture",    5, {96, 952},   {116, 110}, 1};
    c.categories[5] = {"rug",             5, {328, 144},  {500, 200}, 1};
    const SubjectRow subject[] = {{Layer::Worn, 1}, {Layer::Worn, 6}, {Layer::Worn, 3},
                                  {Layer::Worn, 2}, {Layer::Worn, 4}, {Layer::Worn, 5}};
    for (int i = 0; i < int(sizeof subject / sizeof subject[0]); ++i) c.subject[i] = subject[i];

    c.layout.categoryButtons = {{63, 807}, true, 8, {90, 90}};
    ItemPanel& items = c.layout.items;
    items.file = "Room_Decoration_Penal.png";
    items.rest = {1000, 573};
    items.open = {578, 573};
    items.z = 90;
    items.art = {124, 620};
    items.gap = 25;
    items.cross = 60;
    items.viewHeight = 530;
    items.listAt = {5, 30};
    items.button = {100, 100};
    c.layout.backdrop = {"Room_Decoration_Penal.png", {67, 582}, 0};
    c.layout.backdropFirst = true;
    c.layout.done = {575, 1075};
    c.layout.settingsPanel = {-330, 570};
    return c;
}();

}  // namespace sp_content
