// The spa's tool tray: five pages of tool icons and tool sprites on a strip that slides under two
// arrows, the page shown, and which icons can be picked there.
//
//   tray.buildStrip(scene);  tray.buildArrows(scene);  tray.buildTools();
//   if (tray.arrowTaken(+1, p)) ...            // Next pressed while the strip is still
//   tray.slide(+1);                            // pageNo + 1, the arrows and the 0.5 s slide
//   ToolNodes& shower = tray.tool(2);          // icon, sprite, home of tool 2
//
// Opacity marks the page: 255 the page shown (pickable), 254 the others (looks the same).
#pragma once

#include <array>
#include <cstdint>

#include "activities/spa_layout.h"
#include "activities/spa_tool_kit.h"

namespace sp_spa {

class SpaTray {
public:
    void buildStrip(sp::Node* scene);
    void buildArrows(sp::Node* scene);
    // Icon n then tool sprite n on the page of tool n, for n = 1 to 9; offscreen homes drawn once.
    void buildTools();

    int32_t pageNo() const { return pageNo_; }
    bool stripStill() const { return pageStrip_->getNumberOfRunningActions() == 0; }
    // Whether p is on the arrow of `direction` (+1 Next, -1 Previous); `usable` says whether it
    // may turn the page now (active and the strip still).
    bool onArrow(int direction, sp::Vec2 p, bool* usable) const;
    // pageNo moves by `direction`; the pressed arrow bounces, the other wakes, the strip slides and
    // the arrow dims at the end of the row.
    void slide(int direction);
    // Icons of every page 254, then the icons of page pageNo 255.
    void showPageIcons();
    // The icon of tool n can be picked at p: on the page shown and hit.
    bool iconPickable(int tool, sp::Vec2 p) const;
    // A tool sprite lying on the tray can be taken at p (brush 5 and the slices): usable and hit.
    static bool spriteTakable(const sp::Sprite* sprite, sp::Vec2 p, bool stripStill);

    ToolNodes& tool(int n) { return tools_[static_cast<size_t>(n)]; }
    const ToolNodes& tool(int n) const { return tools_[static_cast<size_t>(n)]; }
    sp::Node* page(int k) const { return panelPage[static_cast<size_t>(k)]; }
    const sp::Node* pageStrip() const { return pageStrip_; }
    const sp::Sprite* nextArrow() const { return nextArrow_; }
    const sp::Sprite* prevArrow() const { return prevArrow_; }

private:
    int32_t pageNo_ = 0;
    sp::Node* pageStrip_ = nullptr;
    std::array<sp::Node*, kPageLayerCount> panelPage{};
    sp::Sprite* nextArrow_ = nullptr;
    sp::Sprite* prevArrow_ = nullptr;
    std::array<ToolNodes, kToolCount + 1> tools_{};  // index 1..9
};

}  // namespace sp_spa
