// The modal input and draw order of the in-game dialogs.
#include "engine/widgets/modal.h"

#include "engine/core/engine.h"

namespace sp {

void raiseAsDialog(Node* n) {
    n->setGlobalZOrder(kDialogGlobalZ);
    for (Node* c : n->getChildren()) raiseAsDialog(c);
}

void listenModally(Node* dialog, EventListenerTouchOneByOne* touches, std::function<void()> onBack) {
    touches->setSwallowTouches(true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [onBack = std::move(onBack)](KeyCode key, Event* e) {
        if (key != KeyCode::Back) return;
        e->stopPropagation();
        onBack();  // may free the dialog: nothing after it
    };
    EventDispatcher& events = Engine::current().events();
    events.addEventListenerWithSceneGraphPriority(touches, dialog);
    events.addEventListenerWithSceneGraphPriority(keys, dialog);
}

}  // namespace sp
