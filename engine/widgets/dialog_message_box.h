// The message box of the desktop game: each message opens the in-game dialog over the running scene.
//
//   sp::DialogMessageBox messages(engine);
//   engine.setMessages(&messages);
//   messages.showMessage("No Ads To Display", "Please Try After Sometime");   // OK closes it
#pragma once

#include "engine/host/message_box.h"

namespace sp {

class Engine;

class DialogMessageBox final : public MessageBox {
public:
    explicit DialogMessageBox(Engine& engine) : engine_(engine) {}

private:
    void show(const MessageEvent& message) override;
    Engine& engine_;
};

}  // namespace sp
