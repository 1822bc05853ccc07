/*
 * Turns each message event into a dialog added over the running scene, or only logs its title when
 * no scene is running.
 */
#include "engine/widgets/dialog_message_box.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/widgets/message_dialog.h"

namespace sp {

void DialogMessageBox::show(const MessageEvent& message) {
    Scene* scene = engine_.director().getRunningScene();
    if (!scene) {
        log("Message box: no scene to show \"%s\" over", message.title.c_str());
        return;
    }
    MessageDialog::show(scene, message.title, message.text);
}

}  // namespace sp
