// Composing a preview: images of the catalog's folder painted at scene positions onto a white
// 640 x 1136 canvas ("preview-*.png"), for a person to review.
//
//   compose(out, "preview-x.png", {{"bg.png", geo::kCanvasCentre}, {"girl.png", {300, 575}}}, false);
#pragma once

#include <string>
#include <vector>

#include "resources/generator/catalog.h"
#include "resources/generator/geometry.h"

namespace sp::art {

struct Layer {
    std::string file;
    geo::Pt pos;
    geo::Pt anchor = {0.5f, 0.5f};
    float scale = 1;
    float opacity = 1;
    bool flipX = false;
    float fillX = 1;  // share of the width shown from the left (progress bars)
};

// `markers`: the spa's coverage points, pimples and eye targets drawn over the picture.
void compose(const Catalog& out, const std::string& name, const std::vector<Layer>& layers, bool markers);
// The dress-up, room, tree and final-view previews.
void drawDecorationPreviews(const Catalog& out);

}  // namespace sp::art
