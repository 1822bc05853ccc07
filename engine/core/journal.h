// The game's own notes for whoever watches the run (the headless trace, a test): a kind and a few
// named values, in the order they were given.
//
//   sp::Engine::current().journal().note("gate", {{"state", "shown"}, {"question", "7x6"},
//                                                  {"choices", std::vector<int64_t>{42, 36, 48}}});
//   sp::ListenerId id = engine.journal().addObserver([](const sp::JournalEntry& e) { ... });
//   engine.journal().removeObserver(id);
//
// With no observer a note costs nothing but its arguments; the engine never reads the notes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

// A text, a whole number, a truth value or a list of whole numbers.
struct JournalValue {
    using Value = std::variant<std::string, int64_t, bool, std::vector<int64_t>>;
    JournalValue(const char* text) : value(std::string(text)) {}  // NOLINT: implicit by design
    JournalValue(std::string text) : value(std::move(text)) {}    // NOLINT
    JournalValue(int number) : value(int64_t{number}) {}           // NOLINT
    JournalValue(int64_t number) : value(number) {}                // NOLINT
    JournalValue(bool flag) : value(flag) {}                       // NOLINT
    JournalValue(std::vector<int64_t> numbers) : value(std::move(numbers)) {}  // NOLINT
    Value value;
};

struct JournalEntry {
    std::string kind;
    std::vector<std::pair<std::string, JournalValue>> fields;
};

class Journal {
public:
    ListenerId addObserver(std::function<void(const JournalEntry&)> observer) {
        return observers_.add(std::move(observer));
    }
    void removeObserver(ListenerId id) { observers_.remove(id); }
    void note(std::string kind, std::vector<std::pair<std::string, JournalValue>> fields) {
        if (!observers_.empty()) observers_.notify({std::move(kind), std::move(fields)});
    }

private:
    Listeners<const JournalEntry&> observers_;
};

}  // namespace sp
