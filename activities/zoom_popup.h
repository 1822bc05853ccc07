// The makeup level's zoom popup: an enlarged close-up of lips, cheeks, eyes or eyebrows over the face,
// with the strip and the tray holder for the item trays below it.
//
//   ZoomPopup zoom;
//   zoom.build(scene, face);              // closed: zoomLayer at scale 0, z 100 in the scene
//   zoom.open(sp_makeup::kEyesZoom);      // frame, close-ups and strip of the mode, scale 1
//   zoom.showItem(5, Eyeshdow_count);     // the close-up of category 5 after an item tap
//   if (zoom.isOpen() && sp_app::hits(zoom.closeButton, p)) zoom.close();
//
// The scene adds the sub-category buttons to zoomLayer and the trays to itemTray; which buttons
// and which tray show is the scene's business. Close-ups read the makeup globals of app/globals.h.
// A mode shows its own categories in close-up images drawn for it; every other layer the face
// wears in the window (the brows in the eye zoom, the lips in the blush zoom ...) is the face's own
// sprite copied through the mode's magnification, kept in step on every opening and item tap.
#pragma once

#include <array>
#include <vector>

#include "activities/makeup_tables.h"
#include "engine/core/sprite.h"

class ZoomPopup {
public:
    // A sprite of the full-size face and the category whose item it shows (0 for the eye white,
    // which goes with the eye colour seen over it).
    struct FaceSprite {
        int category;
        sp::Sprite* sprite;
    };
    // The face's worn layers bottom to top: those under the girl's picture (the eye white and
    // colour her eyes leave open) and those over it. Her liner and hair are drawn in the frames.
    struct Face {
        std::vector<FaceSprite> underGirl;
        std::vector<FaceSprite> overGirl;
    };

    // Creates zoomLayer with its parts in drawing order and adds it to `scene`, closed.
    void build(sp::Node* scene, const Face& face);

    // Open while zoomLayer's scale is at least a half, closed at 0.
    bool isOpen() const;
    void open(int mode);
    void close();

    // What an item tap shows close up: the new number `n` of category `category`.
    void showItem(int category, int n);

    // The close-up layer of a part (null for None).
    sp::Sprite* closeUp(sp_makeup::CloseUp part) const;

    // A face layer as the open mode shows it, copied through its magnification.
    struct WornCopy {
        FaceSprite face;
        sp::Sprite* copy;
    };
    const std::vector<WornCopy>& wornCopies() const { return worn_; }

    sp::Node* zoomLayer = nullptr;
    sp::Sprite* trayStrip = nullptr;
    sp::Sprite* itemTray = nullptr;
    sp::Sprite* background = nullptr;
    sp::Sprite* eyeWhite = nullptr;
    sp::Sprite* zoomFrame = nullptr;
    sp::Sprite* zoomItemLayer = nullptr;
    sp::Sprite* eyeshadow = nullptr;
    sp::Sprite* candyEyeshadow = nullptr;
    sp::Sprite* eyelash = nullptr;
    sp::Sprite* fruitLips = nullptr;
    sp::Sprite* candyLips = nullptr;
    sp::Sprite* closeButton = nullptr;
    std::array<sp::Sprite*, 4> corners{};  // the window's, over the copies: bottom left .. top right
    int zoomMode = 0;  // the mode of the last opening, 0 before the first

private:
    // One magnified copy of the face's layers, clipped to the window, at local z `z` of zoomLayer.
    void addWornCopies(const std::vector<FaceSprite>& face, int z);
    // The copies take the face's images and shown states, and the mode's magnification.
    void copyTheFace();

    std::vector<WornCopy> worn_;
    std::vector<sp::Node*> magnifiers_;  // one per clip: the copies' parent, scaled about the face
};
