// Image buttons and their menu.
#include "engine/widgets/menu.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace sp {

// A node's own flag says nothing about a hidden parent, so the whole chain is walked.
bool isShownInTree(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// --- image button ---

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback callback) {
    auto* item = new MenuItemImage();
    item->autorelease();
    item->anchor_ = {0.5f, 0.5f};
    item->cascadeOpacity_ = true;
    item->callback_ = std::move(callback);
    item->normal_ = Sprite::create(normal);
    item->setContentSize(item->normal_->getContentSize());
    item->addChild(item->normal_);
    if (!pressed.empty()) {
        item->pressed_ = Sprite::create(pressed);
        item->pressed_->setVisible(false);
        item->addChild(item->pressed_);
    }
    // The normal image alone sets the item's size and so its touch box; a pressed image of another
    // size is centred over it.
    const Size s = item->getContentSize();
    for (Sprite* img : {item->normal_, item->pressed_})
        if (img) img->setPosition(s.width / 2, s.height / 2);
    return item;
}

void MenuItemImage::setEnabled(bool on) {
    enabled_ = on;
    // Disabling an item in mid-press also puts its normal image back.
    if (!on) unselected();
}

void MenuItemImage::selected() {
    selected_ = true;
    // Without a loaded pressed texture the normal image stays, so the button does not vanish while
    // held.
    if (pressed_ && pressed_->hasTexture()) {
        pressed_->setVisible(true);
        normal_->setVisible(false);
    }
}

void MenuItemImage::unselected() {
    selected_ = false;
    normal_->setVisible(true);
    if (pressed_) pressed_->setVisible(false);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    retain();  // the callback may remove this item
    // Called through a copy, since the callback may replace callback_ with setCallback() while it
    // is running.
    auto callback = callback_;
    callback(this);
    release();
}

// --- menu ---

Menu::Menu() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onEnded(t); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onCancelled(); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);
}

Menu* Menu::create() {
    auto* m = new Menu();
    m->autorelease();
    m->init();
    return m;
}

Menu* Menu::createWithItems(const std::vector<MenuItemImage*>& items) {
    Menu* m = create();
    for (MenuItemImage* item : items)
        if (item) m->addChild(item);
    return m;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    // Goes through the children backwards, so where two items overlap the later child wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        // The box is in this menu's space and empty at scale 0, so shrunken items are never hit.
        if (item && item->isEnabled() && item->isVisible() && item->getBoundingBox().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::onBegan(Touch* touch) {
    // While one touch is tracked, a second finger is refused and cannot disturb tracked_.
    if (touching_ || !enabled_ || !isRunning() || !isShownInTree(this)) return false;
    tracked_ = itemAt(touch->getLocation());
    if (!tracked_) return false;
    touching_ = true;
    tracked_->selected();
    return true;
}

void Menu::onMoved(Touch* touch) {
    // A callback or action may have removed the tracked item meanwhile.
    if (tracked_ && std::find(children_.begin(), children_.end(), tracked_) == children_.end()) tracked_ = nullptr;
    // The pressed look follows the finger: sliding from item A to item B releases A and presses B,
    // and lifting there activates B. Over no item, tracked_ is null but the touch stays the
    // menu's, so sliding back presses again.
    MenuItemImage* now = itemAt(touch->getLocation());
    if (now == tracked_) return;
    if (tracked_) tracked_->unselected();
    tracked_ = now;
    if (tracked_) tracked_->selected();
}

void Menu::onEnded(Touch* touch) {
    // Brings tracked_ up to date with the lift position, which may differ from the last move.
    onMoved(touch);
    MenuItemImage* item = tracked_;
    // The touch state is reset before activate(), because the callback may take this menu off the
    // scene; onExit() then finds nothing to cancel, and no member is used after the callback.
    tracked_ = nullptr;
    touching_ = false;
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onCancelled() {
    // tracked_ is only compared by address until it is found among the children, as a removed item
    // may already be destroyed.
    if (tracked_ && std::find(children_.begin(), children_.end(), tracked_) != children_.end()) tracked_->unselected();
    tracked_ = nullptr;
    touching_ = false;
}

void Menu::onExit() {
    // A menu that left in mid-touch without getting the end of it would keep touching_ set and
    // refuse each later touch.
    onCancelled();
    Layer::onExit();
}

}  // namespace sp
