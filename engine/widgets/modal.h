// What the in-game dialogs share: drawn above everything of the scene (below a fade), taking every
// touch while they are up, and closed by the back key.
//
//   parent->addChild(dialog, sp::kDialogLocalZ);
//   sp::raiseAsDialog(dialog);                                  // after its children are added
//   sp::listenModally(dialog, touches, [dialog] { dialog->close(); });   // touches: its own handlers
#pragma once

#include <functional>

#include "engine/core/events.h"
#include "engine/core/node.h"

namespace sp {

constexpr int kDialogLocalZ = 1 << 20;
constexpr float kDialogGlobalZ = 1e8f;  // above the scene's own draw orders, below a fade

// Gives `dialog` and everything under it the dialog's draw order.
void raiseAsDialog(Node* dialog);
// Registers `touches` (made to swallow every touch) and a back-key listener calling `onBack` for the
// life of `dialog`.
void listenModally(Node* dialog, EventListenerTouchOneByOne* touches, std::function<void()> onBack);

}  // namespace sp
