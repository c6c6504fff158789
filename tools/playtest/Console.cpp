/*
 * Sorts the game's log from construction on into plain lines and faults, and holds the faults
 * until `throwFaults` turns them into one `Failure`.
 */
#include "playtest/Console.h"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/Failure.h"

namespace playtest {

using engine::LogKind;

Console::Console(bool echo)
    : echo_(echo),
      redirection_(engine::redirectLog([this](LogKind kind, std::string_view text) { write(kind, text); })) {}

void Console::allowMissing(std::string name) {
    excused_.push_back(std::move(name));
}

void Console::throwFaults() {
    // The list is emptied before the throw, so a fault is not reported again by the next call.
    if (!faults_.empty()) throw Failure("{}", fmt::join(std::exchange(faults_, {}), "\n"));
}

void Console::write(LogKind kind, std::string_view text) {
    if (echo_) fmt::print("{}\n", text);
    const auto excuses = [text](const std::string& name) { return text.find(name) != std::string_view::npos; };
    // An excused missing thing is kept as a plain line.
    if (kind == LogKind::Line || (kind == LogKind::Missing && std::ranges::any_of(excused_, excuses))) {
        lines_.emplace_back(text);
    } else if (std::ranges::find(faults_, text) == faults_.end()) {
        faults_.emplace_back(text);
    }
}

}  // namespace playtest
