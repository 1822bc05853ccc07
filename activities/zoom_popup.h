// The makeup level's zoom popup: an enlarged close-up of lips, cheeks, eyes or eyebrows over the face,
// with the strip and the tray holder for the item trays below it.
//
//   ZoomPopup zoom;
//   zoom.build(scene);                    // closed: zoomLayer at scale 0, z 100 in the scene
//   zoom.open(sp_makeup::kEyesZoom);      // frame, close-ups and strip of the mode, scale 1
//   zoom.showItem(5, Eyeshdow_count);     // the close-up of category 5 after an item tap
//   if (zoom.isOpen() && sp_app::hits(zoom.closeButton, p)) zoom.close();
//
// The scene adds the sub-category buttons to zoomLayer and the trays to itemTray; which buttons
// and which tray show is the scene's business. Close-ups read the makeup globals of app/globals.h.
#pragma once

#include "activities/makeup_tables.h"
#include "engine/core/sprite.h"

class ZoomPopup {
public:
    // Creates zoomLayer with its parts in drawing order and adds it to `scene`, closed.
    void build(sp::Node* scene);

    // Open while zoomLayer's scale is at least a half, closed at 0.
    bool isOpen() const;
    void open(int mode);
    void close();

    // What an item tap shows close up: the new number `n` of category `category`.
    void showItem(int category, int n);

    // The close-up layer of a part (null for None).
    sp::Sprite* closeUp(sp_makeup::CloseUp part) const;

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
    int zoomMode = 0;  // the mode of the last opening, 0 before the first
};
