// The makeup items of the makeup level, drawn in face space (the full-size face of the geometry
// model). One drawing per item serves its face layer, its close-up (the same drawing through the
// zoom's FaceMap) and its tray icon, so the three always show the same thing.
//
//   drawMakeupItem(cr, 6, 3);                                    // lipstick 3 on the face
//   withFaceMap(cr, geo::makeup::kZoomLips, [&] { drawMakeupItem(cr, 10, 1); });  // strawberry, enlarged
//   drawEyeWhites(cr);                                           // under the eye colour
//   drawEyeLiner(cr);                                            // the lid lines over the shadows
//   drawFacePicture(cr, {Eyes::Closed, false, true});            // the girl as a close-up shows her
//   MakeupChoice m; m.item[6] = 2; drawMadeUpFace(cr, m);        // every layer in the scene's order
//
// Categories are the scene's numbers: 1 eyeball, 2 blush, 3 eyebrow, 4 eyelash, 5 eyeshadow,
// 6 lipstick, 8 candy eyeshadow, 10 fruit lips, 11 candy lips. Item 0 is the start state: the
// girl's own eyes, brows, lashes and lips; the variants that can be taken off draw nothing.
#pragma once

#include <cairo.h>

namespace sp::art {

constexpr int kMakeupItems = 10;  // items 1..10 in every category

// Whether item 0 of the category is a look of its own (else it is the hidden start state).
bool hasStartLook(int category);
void drawMakeupItem(cairo_t* cr, int category, int item);

void eyeOpeningsPath(cairo_t* cr);
void drawEyeWhites(cairo_t* cr);
void drawEyeLiner(cairo_t* cr);
// Back hair, shoulders and bare head with the eye openings left transparent.
void drawGirlWithOpenEyes(cairo_t* cr);
// Front hair with her Christmas bow.
void drawMakeupHair(cairo_t* cr);

// The girl in face space with the start look, leaving out what a layer above draws. A close-up of
// the cheeks or brows shows her eyes closed, so it never shows other eyes than the ones chosen.
enum class Eyes {
    Open,      // whites, her own eye colour and lashes
    Openings,  // transparent: the eye layers below the picture show through
    Closed,
};
struct FacePicture {
    Eyes eyes = Eyes::Open;
    bool brows = true;
    bool lips = true;
};
void drawFacePicture(cairo_t* cr, const FacePicture& parts);

// A made-up face as the scene stacks its layers: item numbers by category, and which of the
// variants that can be taken off (2, 5, 8, 10, 11) are on.
struct MakeupChoice {
    int item[12] = {};
    bool shown[12] = {};
};
void drawMadeUpFace(cairo_t* cr, const MakeupChoice& choice);

}  // namespace sp::art
