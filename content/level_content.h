// The shapes of the levels' content tables: plain constant data that the scenes (activities/), the
// art generator (resources/generator/) and the tests all read, so a level's categories, item counts,
// file names, positions, drawing order and the layout of its buttons and panels are written down
// once. This folder includes nothing but itself: no engine, no cairo.
//
//   const sp_content::DecorLevel& tree = sp_content::kTree;       // content/tree_content.h
//   const sp_content::Category& baubles = tree.category(3);      // items 1..9, worn at (315, 602)
//   for (const sp_content::SubjectRow& row : tree.subject) ...   // drawing order, first drawn first
//
// Positions are design units of the 640 x 1136 canvas (origin bottom left, y up) and are where a
// scene puts a sprite's centre; `art` sizes are the images' pixel sizes as the generator draws them
// (the scenes read sizes from the files, never from here). Category numbers are 1-based, as in the
// file names; the category at index i has number i + 1.
#pragma once

namespace sp_content {

struct Point {
    float x = 0, y = 0;
};
struct Extent {
    float w = 0, h = 0;
};
constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// A sprite of fixed image: the bare tree, the girl's body.
struct Sprite {
    const char* file = nullptr;
    Point at;
    Extent art;
    bool canvasFitted = false;  // scaled with the canvas, as full-scene pictures are
};

// One category of a decoration level: its list of items and the worn sprite they change.
struct Category {
    const char* name = nullptr;  // for people reading the table
    int items = 0;               // items 1..items, each with a worn image, a list button and an icon
    Point worn;                  // the worn sprite's centre
    Extent art;                  // the worn images' size
    int start = 0;               // the item worn on entry when no global keeps a choice; 0: none
};

// A makeup layer of the dress-up: the makeup level's category `makeupCategory` (its item number and
// shown flag) drawn at the figure's scale, as worn image `layer` of the level.
struct MakeupLayer {
    int layer = 0;
    int makeupCategory = 0;
    Point at;
    Extent art;
};

// One row of a subject, in drawing order: a fixed sprite, a category's worn sprite or a makeup layer.
enum class Layer { End, Sprite, Worn, Makeup };
struct SubjectRow {
    Layer kind = Layer::End;
    int index = 0;  // Sprite: index into `sprites`; Worn: category number; Makeup: index into `makeup`
};

// The category buttons: a column (y falls) or a row (x grows) from the first, each step the button's
// extent along the line plus `gap`.
struct ButtonLine {
    Point first;
    bool column = true;
    float gap = 0;
    Extent art;  // one button's size
};

// A panel image standing in the scene (the backdrop of the category buttons).
struct PanelSprite {
    const char* file = nullptr;  // null: none
    Point at;
    int z = 0;
};

// The item panel and the scrolling list of item buttons it holds while a category is open.
struct ItemPanel {
    const char* file = nullptr;
    Point rest;                     // where it waits while no category is open
    Point open;                     // where it stands while one is
    int z = 0;
    Extent art;
    bool vertical = true;           // the list's buttons in a column (else in a row)
    float gap = 0;                  // between buttons along the list
    float cross = 0;                // the buttons' centre across the list (x of a column, y of a row)
    float viewTrim = 0;             // the list's window is the panel's width less this ...
    float viewHeight = 0;           // ... by this
    Point listAt;                   // the open list's lower-left corner in the panel
    Extent button;                  // one item button's size
    // With a frame, the frame is every item's button and carries the item's icon at `iconScale`;
    // `removeButton` is the list's first button where the level has one.
    const char* frame = nullptr;
    float iconScale = 0;
    Extent icon;
    const char* removeButton = nullptr;

    constexpr Extent view() const { return {art.w - viewTrim, viewHeight}; }
};

// Where the level's buttons and panels stand.
struct DecorLayout {
    ButtonLine categoryButtons;
    ItemPanel items;
    PanelSprite backdrop;           // optional
    bool backdropFirst = false;     // added to the scene before the item panel
    Point done;                     // "Done_btn.png"
    Point settingsPanel;
};

constexpr int kMaxCategories = 6;
constexpr int kMaxSprites = 3;
constexpr int kMaxMakeupLayers = 9;
constexpr int kMaxSubjectRows = 18;

struct DecorLevel {
    const char* background = nullptr;     // canvas-sized, at the centre
    const char* photo = nullptr;          // the photo of the subject the level saves at Done
    const char* wornFormat = nullptr;     // filled with (category number, item)
    const char* itemButtonFormat = nullptr;  // the list's button of an item: (category number, item)
    const char* categoryButtonFormat = nullptr;  // filled with the category number
    int firstImage = 1;                   // 0: worn image 0 of each family is the look before a choice
    int categoryCount = 0;
    Category categories[kMaxCategories] = {};
    Sprite sprites[kMaxSprites] = {};
    MakeupLayer makeup[kMaxMakeupLayers] = {};
    SubjectRow subject[kMaxSubjectRows] = {};  // Layer::End ends the list
    DecorLayout layout;

    constexpr const Category& category(int number) const { return categories[number - 1]; }
};

}  // namespace sp_content
