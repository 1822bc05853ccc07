// Scene previews for review: images composed on a white canvas at the positions a scene gives them.
//
//   composePreview(out, "preview-makeup.png", {{"makeup_bg.png", kCanvasCentre}, {"Panel.png", {320, 0}, {0.5f, 0}}});
#pragma once

#include <string>
#include <vector>

#include "resources/generator/catalog.h"
#include "resources/generator/geometry.h"

namespace sp::art {

struct PreviewLayer {
    std::string file;
    geo::Pt pos;
    geo::Pt anchor = {0.5f, 0.5f};
    float scale = 1;
    float opacity = 1;
    bool flipX = false;
    float fillX = 1;  // share of the width shown from the left (progress bars)
    geo::Rect clip = {};  // canvas rectangle the layer shows in; empty: the whole canvas
};

void composePreview(const Catalog& out, const std::string& name, const std::vector<PreviewLayer>& layers);
// "preview-makeup-*.png": the face before and made up, and each zoom mode open.
void drawMakeupPreviews(const Catalog& out);
// "preview-dressup*.png", "preview-room.png", "preview-tree.png" and "preview-final.png".
void drawDecorationPreviews(const Catalog& out);

}  // namespace sp::art
