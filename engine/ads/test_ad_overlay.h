// What the simulated ad networks put on screen: a banner strip over the bottom of the window and the
// full-screen "Test ad" with its close button, drawn over the running scene.
//
//   sp::RefPtr<sp::TestAdOverlay> overlay(sp::TestAdOverlay::create(sim));   // engine current
//   director.render(renderer);                                     // the scene first,
//   overlay->visit(renderer, sp::Affine::identity(), 255);         // then the overlay on top
//
// While a full-screen ad is up the overlay takes every touch (the scene under it gets none); the close
// button at the top right closes it once the simulation allows (5 s after it opened). Sizes follow the
// design canvas; the strip is the banner's pixel height over the window's pixel height of the canvas.
#pragma once

#include "engine/ads/ad_simulation.h"
#include "engine/core/events.h"
#include "engine/core/node.h"

namespace sp {

class Label;
class LayerColor;

class TestAdOverlay : public Node {
public:
    static constexpr float kCloseButtonSize = 88;    // design units, square
    static constexpr float kCloseButtonMargin = 24;  // from the top and right edges
    static constexpr int kTouchPriority = -1000;     // ahead of every scene's listeners

    static TestAdOverlay* create(AdSimulation& sim);
    ~TestAdOverlay() override;

    // The close button's box in design coordinates.
    Rect closeButtonBox() const;
    // The strip's height in design units (0 with no banner on screen).
    float stripHeight() const;

    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

private:
    explicit TestAdOverlay(AdSimulation& sim) : sim_(sim) {}
    void build();
    // Brings the children in line with the simulation before they are drawn.
    void refresh();

    AdSimulation& sim_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    Size canvas_;
    LayerColor* strip_ = nullptr;
    Label* stripText_ = nullptr;
    LayerColor* screen_ = nullptr;
    Label* screenText_ = nullptr;
    Label* screenDetail_ = nullptr;
    LayerColor* close_ = nullptr;
    Label* closeText_ = nullptr;
};

}  // namespace sp
