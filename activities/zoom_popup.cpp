// The zoom popup's parts, its modes and the close-ups an item tap changes.
#include "activities/zoom_popup.h"

#include "activities/content_vec.h"
#include "app/file_names.h"
#include "app/globals.h"
#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/widgets/clip_node.h"

using namespace sp_makeup;

namespace {

// One part of the popup, in drawing order.
struct PopupPart {
    sp::Sprite* ZoomPopup::*slot;
    const char* image;
    const int* number;  // fills the image's number when set
    sp::Vec2 at;
    int z;
    int flagByte;       // shown only while this byte of selectedOutfit is set; 0: shown
};

constexpr int kStartLook = 0;
constexpr sp::Vec2 closeUpAt(int category) { return sp_content::vec(sp_content::kMakeupCloseUps[category].at); }
constexpr int flag(int category) { return sp_content::kMakeupCategories[category].flag; }
// A category's close-up layer as the popup is built: its start look at its place in the popup.
constexpr PopupPart closeUpPart(sp::Sprite* ZoomPopup::*slot, int category) {
    return {slot, sp_content::kMakeupCloseUps[category].file, &kStartLook, closeUpAt(category), kCloseUpZ, flag(category)};
}

// zoomItemLayer is given its mode's image before the popup first opens; until then it shows the
// lipstick close-up with the blush number.
const PopupPart kParts[] = {
    {&ZoomPopup::trayStrip, kTrayStripImage, nullptr, kStripHidden, 0, 0},
    {&ZoomPopup::itemTray, kItemTrayImage, nullptr, kItemTrayStart, 0, 0},
    {&ZoomPopup::background, kPopupImage, nullptr, kPopupAt, 0, 0},
    {&ZoomPopup::eyeWhite, kEyeWhiteCloseUpImage, nullptr, kEyeWhiteCloseUpAt, 0, 0},
    {&ZoomPopup::zoomFrame, "MakeupView_Zoom_Popup_3.png", nullptr, kPopupAt, 0, 0},
    {&ZoomPopup::zoomItemLayer, kLipstickCloseUpImage, &Blush_count, closeUpAt(6), 0, flag(2)},
    closeUpPart(&ZoomPopup::eyeshadow, 5),
    closeUpPart(&ZoomPopup::candyEyeshadow, 8),
    closeUpPart(&ZoomPopup::eyelash, 4),
    closeUpPart(&ZoomPopup::fruitLips, 10),
    closeUpPart(&ZoomPopup::candyLips, 11),
    {&ZoomPopup::closeButton, kCloseButtonImage, nullptr, kCloseButtonAt, kCloseButtonZ, 0},
};

constexpr CloseUp kVariantParts[] = {CloseUp::Eyeshadow, CloseUp::CandyEyeshadow, CloseUp::Eyelash,
                                     CloseUp::FruitLips, CloseUp::CandyLips};

}  // namespace

void ZoomPopup::build(sp::Node* scene, const Face& face) {
    zoomLayer = sp::Layer::create();
    zoomLayer->setPosition(0, 0);
    scene->addChild(zoomLayer, kZoomZ);
    zoomLayer->setScale(0);
    for (const PopupPart& part : kParts) {
        // The face's layers under the girl go under the frame, whose eye openings show them; those
        // over her go over the frame and under the mode's own close-ups.
        if (part.slot == &ZoomPopup::zoomFrame) addWornCopies(face.underGirl, 0);
        if (part.slot == &ZoomPopup::eyeshadow) addWornCopies(face.overGirl, kCloseUpZ);
        sp::Sprite* s = sp::Sprite::create(part.number ? sp_app::fileName(part.image, *part.number) : part.image);
        s->setPosition(part.at);
        s->setVisible(shownByFlag(part.flagByte));
        zoomLayer->addChild(s, part.z);
        this->*part.slot = s;
    }
    // The window's rounded corners over the copies, which are clipped to a rectangle.
    for (int corner = 1; corner <= 4; ++corner) {
        const bool right = corner % 2 == 0, top = corner > 2;
        const float half = kZoomCornerSide / 2;
        sp::Sprite* s = sp::Sprite::create(sp_app::fileName(kZoomCornerImage, corner));
        s->setPosition(right ? kZoomClip.maxX() - half : kZoomClip.minX() + half,
                       top ? kZoomClip.maxY() - half : kZoomClip.minY() + half);
        zoomLayer->addChild(s, kZoomCornerZ);
        corners[size_t(corner - 1)] = s;
    }
    itemTray->runAction(sp::EaseBackIn::create(sp::MoveTo::create(kTraySlideSeconds, kItemTrayAt)));
}

void ZoomPopup::addWornCopies(const std::vector<FaceSprite>& face, int z) {
    sp::ClipNode* window = sp::ClipNode::create(kZoomClip);
    zoomLayer->addChild(window, z);
    sp::Node* magnifier = sp::Node::create();
    window->addChild(magnifier);
    magnifiers_.push_back(magnifier);
    for (const FaceSprite& f : face) {
        sp::Sprite* copy = sp::Sprite::create(f.sprite->getTextureFile());
        copy->setAnchorPoint(f.sprite->getAnchorPoint());
        copy->setPosition(f.sprite->getPosition());
        copy->setVisible(false);
        magnifier->addChild(copy);
        worn_.push_back({f, copy});
    }
}

void ZoomPopup::copyTheFace() {
    if (zoomMode == 0) return;
    const FaceZoom& z = kFaceZooms[zoomMode];
    for (sp::Node* magnifier : magnifiers_) {
        magnifier->setScale(z.scale);
        magnifier->setPosition(z.shownAt - z.faceAt * z.scale);
    }
    // The eye white goes with the eye colour: the eye zoom draws both in images of its own.
    for (const WornCopy& w : worn_) {
        const int category = w.face.category ? w.face.category : 1;
        const bool shown = w.face.sprite->isVisible() && !hasOwnCloseUp(zoomMode, category);
        w.copy->setVisible(shown);
        if (shown && w.copy->getTextureFile() != w.face.sprite->getTextureFile())
            w.copy->setTexture(w.face.sprite->getTextureFile());
    }
    eyeWhite->setVisible(hasOwnCloseUp(zoomMode, 1));
}

bool ZoomPopup::isOpen() const { return zoomLayer->getScale() >= kOpenTest; }

void ZoomPopup::open(int mode) {
    const ZoomMode& m = kZoomModes[mode];
    zoomMode = mode;
    zoomFrame->setTexture(m.frameImage);
    zoomLayer->reorderChild(zoomFrame, m.frameOnTop ? 1 : 0);
    zoomLayer->reorderChild(zoomItemLayer, m.frameOnTop ? 0 : 1);
    const int n = *m.itemCount;
    zoomItemLayer->setTexture(sp_app::fileName(m.itemImage, n));
    zoomItemLayer->setPosition(m.itemAt);
    zoomItemLayer->setVisible(shownByFlag(m.itemFlagByte));
    trayStrip->setPosition(m.stripAt);
    itemTray->setPosition(kItemTrayAt);

    for (CloseUp part : kVariantParts) closeUp(part)->setVisible(false);
    // The close-ups show the stored numbers, so a second visit sees in the popup what the face shows.
    for (const CloseUpPlace& place : m.closeUps) {
        if (place.part == CloseUp::None) break;
        const MakeupCategory& owner = kCategories[ownerOf(place.part)];
        sp::Sprite* s = closeUp(place.part);
        s->setPosition(place.at);
        s->setTexture(sp_app::fileName(owner.closeUpImage, *owner.count));
        s->setVisible(shownByFlag(owner.flagByte));
    }
    copyTheFace();
    zoomLayer->setScale(kOpenScale);
}

void ZoomPopup::close() { zoomLayer->setScale(0); }

void ZoomPopup::showItem(int category, int n) {
    const MakeupCategory& c = kCategories[category];
    if (sp::Sprite* s = closeUp(c.closeUp)) {
        if (c.closeUpImage) s->setTexture(sp_app::fileName(c.closeUpImage, n));
        if (c.flagByte) s->setVisible(selectedOutfit[c.flagByte]);
    }
    // The blush and eyebrow close-ups are the zoom mode's own image.
    if (zoomMode == kBlushZoom || zoomMode == kEyebrowZoom)
        zoomItemLayer->setTexture(sp_app::fileName(kZoomModes[zoomMode].itemImage, n));
    copyTheFace();
}

sp::Sprite* ZoomPopup::closeUp(CloseUp part) const {
    switch (part) {
        case CloseUp::ItemLayer: return zoomItemLayer;
        case CloseUp::Eyeshadow: return eyeshadow;
        case CloseUp::CandyEyeshadow: return candyEyeshadow;
        case CloseUp::Eyelash: return eyelash;
        case CloseUp::FruitLips: return fruitLips;
        case CloseUp::CandyLips: return candyLips;
        case CloseUp::None: break;
    }
    return nullptr;
}
