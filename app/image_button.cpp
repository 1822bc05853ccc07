// Image buttons and their menu.
#include "app/image_button.h"

#include "engine/core/engine.h"

namespace sp_app {

// Turns touches into button callbacks: the menu's one listener finds the button under the finger,
// keeps it in held_ until the touch ends or is cancelled, and swaps its image as the finger leaves
// and returns. Releasing over the same button activates it. The button itself only keeps its
// images, flags and callback, and the hit test decides what can be touched.
ImageButton* ImageButton::create(const std::string& normal, const std::string& pressed, Callback callback) {
    auto* b = new ImageButton();
    b->autorelease();
    b->normal_ = normal;
    b->pressed_ = pressed;
    b->callback_ = std::move(callback);
    b->setTexture(normal);
    return b;
}

void ImageButton::setEnabled(bool on) {
    enabled_ = on;
    // A button disabled while held goes back to its normal image at once; buttonAt() then skips
    // it, so the release does not activate it.
    if (!on) setSelected(false);
}

void ImageButton::setNormalImage(const std::string& file) {
    normal_ = file;
    // While pressed, the new file is only remembered; setSelected(false) shows it later.
    if (!selected_) setTexture(file);
}

void ImageButton::setSelected(bool on) {
    if (selected_ == on) return;
    selected_ = on;
    setTexture(on ? pressed_ : normal_);
}

void ImageButton::activate() {
    if (enabled_ && callback_) callback_(this);
}

ButtonMenu* ButtonMenu::create(const std::vector<ImageButton*>& buttons) {
    auto* m = new ButtonMenu();
    m->autorelease();
    for (ImageButton* b : buttons) m->addChild(b);
    m->init();
    return m;
}

bool ButtonMenu::init() {
    auto* listener = sp::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](sp::Touch* t, sp::Event*) {
        held_ = buttonAt(convertToNodeSpace(t->getLocation()));
        if (held_) held_->setSelected(true);
        // Returning false on a miss leaves the touch unclaimed, so it is not swallowed and can
        // reach listeners below.
        return held_ != nullptr;
    };
    listener->onTouchMoved = [this](sp::Touch* t, sp::Event*) {
        if (held_) held_->setSelected(buttonAt(convertToNodeSpace(t->getLocation())) == held_);
    };
    listener->onTouchEnded = [this](sp::Touch* t, sp::Event*) {
        ImageButton* b = held_;
        // Cleared before the callback runs, and no member is read after activate(), so the
        // callback may change scenes or remove the menu.
        held_ = nullptr;
        if (!b) return;
        const bool over = buttonAt(convertToNodeSpace(t->getLocation())) == b;
        // Released before activate(), so a setNormalImage() inside the callback shows immediately.
        b->setSelected(false);
        if (over) b->activate();
    };
    listener->onTouchCancelled = [this](sp::Touch*, sp::Event*) {
        if (held_) held_->setSelected(false);
        held_ = nullptr;
    };
    sp::Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

ImageButton* ButtonMenu::buttonAt(sp::Vec2 point) const {
    // A node's visible flag says nothing of its ancestors, so the whole parent chain is checked.
    for (const sp::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return nullptr;
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* b = dynamic_cast<ImageButton*>(*it);
        if (b && b->isVisible() && b->isEnabled() && b->getBoundingBox().containsPoint(point)) return b;
    }
    return nullptr;
}

}  // namespace sp_app
