// The makeup images batch: the scene's sprites stacked as the level builds them, the popup open in
// the eye zoom with the face's layers copied into its window and a tray gliding, drawn by the real
// renderer from the generated files. The small
// images share one atlas page, so the frame stays within the level's draw-call budget.
#include <string>

#include "engine/widgets/clip_node.h"
#include "engine/widgets/scroll_view.h"
#include "resources/generator/geometry.h"
#include "resources/generator/makeup_looks.h"
#include "resources/generator/numbered.h"
#include "tests/resources/resource_pages.h"

namespace {

using sp::art::numbered;
namespace geo = sp::art::geo;
namespace mk = sp::art::geo::makeup;
using sp::Node;
using sp::Sprite;
using sptest::kDrawCallBudget;
using sptest::kSettingsPanelAllowance;
using sptest::platform;


class MakeupPages : public sptest::ResourcePages {
protected:
    // The level as it opens, then its eye zoom with the eye-colour tray gliding in.
    void buildEyeZoom() {
        add(scene, "makeup_bg.png", geo::kCanvasCentre);
        add(scene, mk::kEyeWhiteImage.file, mk::kEyeWhite);
        add(scene, numbered(mk::kFaceLayerFile, 1, 0), mk::kFaceLayer[1]);
        add(scene, mk::kGirlImage.file, mk::kGirl);
        add(scene, numbered(mk::kFaceLayerFile, 3, 0), mk::kFaceLayer[3]);
        add(scene, numbered(mk::kFaceLayerFile, 5, 0), mk::kFaceLayer[5], 0, false);
        add(scene, numbered(mk::kFaceLayerFile, 8, 0), mk::kFaceLayer[8], 0, false);
        add(scene, mk::kEyeLinerImage.file, mk::kEyeLiner);
        add(scene, numbered(mk::kFaceLayerFile, 2, 0), mk::kFaceLayer[2], 0, false);
        add(scene, numbered(mk::kFaceLayerFile, 4, 0), mk::kFaceLayer[4]);
        add(scene, mk::kHairImage.file, mk::kHair);
        add(scene, numbered(mk::kFaceLayerFile, 6, 0), mk::kFaceLayer[6]);
        add(scene, numbered(mk::kFaceLayerFile, 10, 0), mk::kFaceLayer[10], 0, false);
        add(scene, numbered(mk::kFaceLayerFile, 11, 0), mk::kFaceLayer[11], 0, false);

        Node* zoom = Node::create();
        scene->addChild(zoom, 100);
        add(zoom, "makeup_side_panel1.png", mk::kTrayStripPos);
        Sprite* tray = add(zoom, "makeup_side_panel.png", mk::kItemTrayPos);
        add(zoom, "MakeupView_Zoom_Popup.png", mk::kPopup);
        add(zoom, mk::kEyeWhiteCloseUp.file, mk::kEyeWhiteCloseUp.pos);
        add(zoom, "MakeupView_Zoom_Popup_3.png", mk::kPopup, 1);
        add(zoom, numbered(mk::kCloseUp[1].file, 0), mk::kCloseUp[1].pos, 0);
        // The face's layers the eye zoom has no close-up of (brows, blush, lips), magnified into its
        // window under its own close-ups, and the window's corners over them.
        const float inset = mk::kZoomClipInset;
        auto* window = sp::ClipNode::create(sp::Rect(mk::kZoomWindow.x0 + inset, mk::kZoomWindow.y0 + inset,
                                                     mk::kZoomWindow.x1 - mk::kZoomWindow.x0 - 2 * inset,
                                                     mk::kZoomWindow.y1 - mk::kZoomWindow.y0 - 2 * inset));
        zoom->addChild(window, 2);
        Node* magnified = Node::create();
        window->addChild(magnified);
        magnified->setScale(mk::kZoomEyes.scale);
        const geo::Pt origin = mk::kZoomEyes.map({0, 0});
        magnified->setPosition(origin.x, origin.y);
        for (int k : {3, 2, 6, 10, 11}) add(magnified, numbered(mk::kFaceLayerFile, k, 0), mk::kFaceLayer[k], 0, k == 3 || k == 6);
        for (int k : {5, 8, 4, 10, 11}) add(zoom, numbered(mk::kCloseUp[k].file, 0), mk::kCloseUp[k].pos, 2, k == 4);
        const float half = (mk::kZoomWindowRadius - mk::kZoomClipInset) / 2;
        for (int corner = 1; corner <= 4; ++corner)
            add(zoom, numbered(mk::kZoomCornerFile, corner),
                {corner % 2 == 0 ? mk::kZoomWindow.x1 - mk::kZoomClipInset - half : mk::kZoomWindow.x0 + mk::kZoomClipInset + half,
                 corner > 2 ? mk::kZoomWindow.y1 - mk::kZoomClipInset - half : mk::kZoomWindow.y0 + mk::kZoomClipInset + half}, 3);
        add(zoom, "BtnDone.png", mk::kCloseButton, 10);

        add(scene, mk::kBar.file, mk::kBar.pos)->setAnchorPoint({mk::kBar.anchor.x, mk::kBar.anchor.y});
        for (int k = 1; k <= 11; ++k) {
            const bool bar = mk::isBarButton(k);
            add(bar ? static_cast<Node*>(scene) : zoom, "Botam_makup_item_" + std::to_string(k) + ".png",
                mk::kCategoryButton[k], 0, bar || k == 1 || k == 5 || k == 7 || k == 8);
            // Every tray is built at once; only the one of the current category shows.
            auto* list = sp::ScrollView::create({mk::kItemTray.w - 30, mk::kTrayViewHeight});
            list->setDirection(sp::ScrollView::Direction::Horizontal);
            float s = 0;
            for (int j = 1; j <= sp::art::kMakeupItems; ++j) {
                Sprite* circle = Sprite::create("Make_Btn_Circle.png");
                circle->setPosition(s + mk::kItemCircle.w / 2, mk::kItemCircleY);
                add(circle, "makup_panel_" + std::to_string(mk::trayCategory(k)) + "_" + std::to_string(j) + ".png",
                    {mk::kItemCircle.w / 2, mk::kItemCircle.h / 2}, 10);
                list->addChild(circle);
                s += mk::kItemCircle.w + mk::kItemGap;
            }
            list->setContentSize({s, mk::kTrayViewHeight});
            list->setPosition(mk::kTrayViewInset, 0);
            list->setContentOffset({list->getViewSize().width - s, 0});
            list->setScale(k == 1 ? 1 : 0);
            if (k == 1) list->setContentOffsetInDuration({0, 0}, 1.0f);
            tray->addChild(list);
        }
        Sprite* banner = add(scene, "Ad_Size.png", {320, 0}, 10000);
        banner->setAnchorPoint({0.5f, 1});
        frames(20);  // the tray is half way back to its first item
    }
};

TEST_F(MakeupPages, EyeZoomWithAGlidingTrayStaysWithinTheDrawCallBudget) {
    buildEyeZoom();
    draw();
    const sp::FrameStats stats = gl().lastFrameStats();
    EXPECT_EQ(platform().textures().atlasPageCount(), 1);
    EXPECT_LE(stats.drawCalls + kSettingsPanelAllowance, kDrawCallBudget) << stats.drawCalls << " draw calls";
}

}  // namespace
