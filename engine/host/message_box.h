// Message box: a native alert with a title and a text ("No Ads To Display" / "Please Try After Sometime").
//
//   messages.showMessage("No Ads To Display", "Please Try After Sometime");
//   messages.addObserver([](const sp::MessageEvent& e) { trace(e.title, e.text); });
//   sp::RecordingMessageBox rec;                     // tests and headless runs
//   EXPECT_EQ(rec.events().back().title, "No Ads To Display");
//
// The desktop dialog drawn in the game is a widget that derives from MessageBox.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

struct MessageEvent {
    std::string title;
    std::string text;
};

using MessageObserver = std::function<void(const MessageEvent&)>;

class MessageBox {
public:
    virtual ~MessageBox() = default;

    void showMessage(const std::string& title, const std::string& text) {
        const MessageEvent event{title, text};
        show(event);
        observers_.notify(event);
    }
    ListenerId addObserver(MessageObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }

protected:
    virtual void show(const MessageEvent& message) = 0;

private:
    Listeners<const MessageEvent&> observers_;
};

class RecordingMessageBox final : public MessageBox {
public:
    const std::vector<MessageEvent>& events() const { return events_; }

private:
    void show(const MessageEvent& message) override { events_.push_back(message); }

    std::vector<MessageEvent> events_;
};

}  // namespace sp
