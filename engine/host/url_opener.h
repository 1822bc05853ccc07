// Opening web and mail addresses outside the game; the answer says whether the system could open it.
//
//   bool opened = urls.openUrl(sp::build::kStoreUrl);
//   urls.addObserver([](const sp::UrlEvent& e) { trace(e.url, e.opened); });
//   sp::DesktopUrlOpener desktop;                 // runs xdg-open with the address as its one argument
//   sp::RecordingUrlOpener rec;  rec.setAnswer(false);   // tests: every address "could not be opened"
//   EXPECT_EQ(rec.events().back().url, "mailto:...");
//
// Only https: and mailto: addresses are passed on; any other is refused with a log line (not opened).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

struct UrlEvent {
    std::string url;
    bool opened = false;
};

using UrlObserver = std::function<void(const UrlEvent&)>;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    bool openUrl(const std::string& url);
    // https: or mailto: (any letter case) followed by something, with no control characters.
    static bool isAllowedUrl(const std::string& url);

    ListenerId addObserver(UrlObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }

protected:
    virtual bool open(const std::string& url) = 0;
    virtual void onEvent(const UrlEvent&) {}

private:
    Listeners<const UrlEvent&> observers_;
};

// Desktop: starts `program` (xdg-open by default) without a shell and waits for its exit status.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

private:
    bool open(const std::string& url) override;

    std::string program_;
};

// Tests and headless runs: remembers every request, refused ones included.
class RecordingUrlOpener final : public UrlOpener {
public:
    void setAnswer(bool opened) { answer_ = opened; }
    const std::vector<UrlEvent>& events() const { return events_; }

private:
    bool open(const std::string&) override { return answer_; }
    void onEvent(const UrlEvent& e) override { events_.push_back(e); }

    bool answer_ = true;
    std::vector<UrlEvent> events_;
};

}  // namespace sp
