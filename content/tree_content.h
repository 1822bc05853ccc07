// Level 5, the Christmas tree: the bare tree and five ornament families hung on it. Every visit
// starts from item 1 of each family.
#pragma once

#include "content/level_content.h"

namespace sp_content {

inline constexpr DecorLevel kTree = [] {
    DecorLevel c{};
    c.background = "Tree_Decoration_Bg.png";
    c.photo = "Tree_Photo_1.png";
    c.wornFormat = "Tree_use_item_%d_%d.png";
    c.itemButtonFormat = "Tree_panel_%d_%d.png";
    c.categoryButtonFormat = "Tree_penal_Tool_%d.png";
    c.categoryCount = 5;
    //                  name              items worn        art (w, h)  start
    c.categories[0] = {"garlands",        7, {315, 470}, {512, 512}, 1};
    c.categories[1] = {"tree toppers",    5, {305, 805}, {150, 150}, 1};
    c.categories[2] = {"baubles",         9, {315, 602}, {330, 464}, 1};
    c.categories[3] = {"presents",        5, {308, 96},  {512, 192}, 1};
    c.categories[4] = {"hanging sweets",  5, {312, 404}, {400, 424}, 1};
    c.sprites[0] = {"Tree_Decoration.png", {308, 480}, {560, 760}, true};
    const SubjectRow subject[] = {{Layer::Sprite, 0}, {Layer::Worn, 1}, {Layer::Worn, 2},
                                  {Layer::Worn, 3},   {Layer::Worn, 4}, {Layer::Worn, 5}};
    for (int i = 0; i < int(sizeof subject / sizeof subject[0]); ++i) c.subject[i] = subject[i];

    // The row steps by 115 from x 105: at 90 across its fifth button ends at 610, clear of the
    // backdrop's frame.
    c.layout.categoryButtons = {{105, 1060}, false, 25, {90, 90}};
    // The item panel rests where it opens: it is on the screen from the start. Its list centres the
    // buttons on y = 40 of a 100 high window, so they are at most 80 high, and stops 45 short of the
    // panel's right edge.
    ItemPanel& items = c.layout.items;
    items.file = "Tree_Decoration_Penal.png";
    items.rest = items.open = {320, 950};
    items.art = {640, 140};
    items.vertical = false;
    items.gap = 25;
    items.cross = 40;
    items.viewTrim = 45;
    items.viewHeight = 100;
    items.listAt = {20, 20};
    items.button = {92, 80};
    c.layout.backdrop = {"Tree_Decoration_Penal.png", {320, 1060}, 0};
    c.layout.done = {586, 837};
    c.layout.settingsPanel = {-330, 330};
    return c;
}();

}  // namespace sp_content
