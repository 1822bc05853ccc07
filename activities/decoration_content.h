// What one decoration level is made of, as a plain constant record: the engine in
// decoration_scene.h reads it and nothing else. Zero fields mean the default named beside them.
// The level's categories, item counts, file names, positions and drawing order come from its table
// in content/ (which the art generator and the tests read too); `fromLevel` copies them in.
//
//   constexpr DecorationContent kRoom = [] {
//       DecorationContent c{};
//       fromLevel(c, sp_content::kRoom, ButtonRule::ItemsOnly, {});  // subject, categories, lists
//       c.categoryButtonFormat ... c.doneAt = {575, 1075};            // the scene's own layout
//       return c;
//   }();
//
// Category numbers in file names are 1-based: the category at index i has number i + 1.
#pragma once

#include "activities/content_vec.h"
#include "content/level_content.h"
#include "content/makeup_content.h"
#include "engine/core/geometry.h"

namespace sp_decor {

constexpr int kMaxCategories = 6;
constexpr int kMaxButtons = 15;
constexpr int kMaxSubjectSprites = 18;

// One sprite of the subject, drawn in list order. The image is a plain file name, or a format whose
// last number is the value of `fill`, else `item` (and whose first, when `lead` is set, is `lead`).
struct SubjectSprite {
    const char* image = nullptr;    // null ends the list
    sp::Vec2 at;
    int wornBy = 0;                 // the category number whose worn sprite this is; 0: none
    const int* fill = nullptr;      // the global that fills the format's last number
    int lead = 0;                   // the format's first number, for two-number formats; 0: none
    int shownWhen = 0;              // the `selectedOutfit` entry that must be true; 0: always shown
    bool canvasFitted = false;      // scaled with the canvas (the tree, the body)
    int item = 0;                   // without `fill`, the format's last number (a fixed start item)
};

// A static sprite of the scene outside the subject: the item panel and the tool backdrop.
struct PanelSprite {
    const char* image = nullptr;    // null: none
    sp::Vec2 at;
    int z = 0;
};

// How button i of a category maps to an item key: remove-first makes button 0 a remove button
// (key 0, image 0 of the worn family) and button i item i; items-only makes button i item i + 1.
enum class ButtonRule { ItemsOnly, RemoveFirst };
enum class Axis { Column, Row };            // column: y falls; row: x grows
enum class ListAxis { Vertical, Horizontal };
enum class NextScene { LevelMap, FinalView };

struct DecorationContent {
    const char* background = nullptr;       // canvas-fitted at the centre
    SubjectSprite subject[kMaxSubjectSprites];

    int categoryCount = 0;
    int highestIndex[kMaxCategories] = {};  // buttons 0..highestIndex[i] exist
    ButtonRule buttonRule = ButtonRule::ItemsOnly;
    bool flyForButtonZero = false;          // whether a pick of button 0 launches a flying copy
    const char* wornFormat = nullptr;       // filled with (category number, item key)
    const char* categoryButtonFormat = nullptr;  // filled with the category number

    sp::Vec2 firstCategoryAt;
    Axis categoryAxis = Axis::Column;
    float categoryGap = 0;                  // added to each button's extent along the axis

    PanelSprite toolBackdrop;               // optional
    PanelSprite itemPanel;                  // `at` is where it rests
    sp::Vec2 itemPanelOpenAt;
    bool backdropFirst = false;             // the backdrop is added before the item panel

    // Item buttons: the image `itemFormat` filled with (category number, item key) is the button;
    // with `itemFrame` set, the frame is the button and carries that image at its centre, scaled
    // by `itemIconScale`. Under remove-first, button 0 is `removeButton`.
    const char* itemFormat = nullptr;
    const char* itemFrame = nullptr;
    float itemIconScale = 0;                // 0: 1
    const char* removeButton = nullptr;
    float listGap = 0;

    ListAxis listAxis = ListAxis::Vertical;
    float listCross = 0;                    // the buttons' centre across the list (x or y)
    float listViewTrim = 0;                 // the view is the item panel's width less this
    float listViewHeight = 0;
    sp::Vec2 listOpenAt;                    // the open list's corner in panel space

    sp::Vec2 settingsPanelAt;
    sp::Vec2 doneAt;
    const char* photoFile = nullptr;
    int unlocksLevel = 0;                   // the level opened on completion; 0: nothing stored
    NextScene next = NextScene::LevelMap;

    // Called on every pick with the category index and the button index, before the flying copy.
    void (*onPick)(int category, int button) = nullptr;
};

// Where a level's worn and makeup sprites take their item numbers from: a global by category index
// (null: the category's start item from the table), and by makeup category number the makeup
// level's global (a makeup layer shows while the makeup level's shown flag of its category is set).
struct SubjectGlobals {
    int* const* worn = nullptr;
    int* const* makeup = nullptr;
};

// Copies a level's table into the scene's record: the background, the subject in drawing order, the
// categories with their lists (items-only: buttons 0..items - 1; remove-first adds button 0), the
// worn and button formats, the buttons' and panels' layout and the photo.
constexpr void fromLevel(DecorationContent& c, const sp_content::DecorLevel& level, ButtonRule rule,
                         SubjectGlobals globals) {
    c.background = level.background;
    c.photoFile = level.photo;
    c.wornFormat = level.wornFormat;
    c.itemFormat = level.itemButtonFormat;
    c.categoryButtonFormat = level.categoryButtonFormat;
    c.buttonRule = rule;
    const sp_content::DecorLayout& at = level.layout;
    c.firstCategoryAt = vec(at.categoryButtons.first);
    c.categoryAxis = at.categoryButtons.column ? Axis::Column : Axis::Row;
    c.categoryGap = at.categoryButtons.gap;
    c.toolBackdrop = {at.backdrop.file, vec(at.backdrop.at), at.backdrop.z};
    c.itemPanel = {at.items.file, vec(at.items.rest), at.items.z};
    c.itemPanelOpenAt = vec(at.items.open);
    c.backdropFirst = at.backdropFirst;
    c.itemFrame = at.items.frame;
    c.itemIconScale = at.items.iconScale;
    c.removeButton = at.items.removeButton;
    c.listGap = at.items.gap;
    c.listAxis = at.items.vertical ? ListAxis::Vertical : ListAxis::Horizontal;
    c.listCross = at.items.cross;
    c.listViewTrim = at.items.viewTrim;
    c.listViewHeight = at.items.viewHeight;
    c.listOpenAt = vec(at.items.listAt);
    c.settingsPanelAt = vec(at.settingsPanel);
    c.doneAt = vec(at.done);
    c.categoryCount = level.categoryCount;
    for (int i = 0; i < level.categoryCount; ++i)
        c.highestIndex[i] = level.categories[i].items - (rule == ButtonRule::ItemsOnly ? 1 : 0);
    int n = 0;
    for (const sp_content::SubjectRow& row : level.subject) {
        if (row.kind == sp_content::Layer::End) break;
        SubjectSprite& s = c.subject[n++];
        if (row.kind == sp_content::Layer::Sprite) {
            const sp_content::Sprite& sprite = level.sprites[row.index];
            s.image = sprite.file;
            s.at = vec(sprite.at);
            s.canvasFitted = sprite.canvasFitted;
        } else if (row.kind == sp_content::Layer::Worn) {
            const sp_content::Category& category = level.category(row.index);
            s.image = level.wornFormat;
            s.at = vec(category.worn);
            s.wornBy = row.index;
            s.lead = row.index;
            s.fill = globals.worn ? globals.worn[row.index - 1] : nullptr;
            s.item = category.start;
        } else {
            const sp_content::MakeupLayer& layer = level.makeup[row.index];
            s.image = level.wornFormat;
            s.at = vec(layer.at);
            s.lead = layer.layer;
            s.fill = globals.makeup[layer.makeupCategory];
            s.shownWhen = sp_content::kMakeupCategories[layer.makeupCategory].flag;
        }
    }
}

}  // namespace sp_decor
