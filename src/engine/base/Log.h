#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/Subscription.h"

namespace engine {

enum class LogKind {
    Line,     ///< ordinary console output
    Missing,  ///< an absent file, widget, row or glyph that was required
    Error,    ///< a handler was abandoned
};

void writeLog(LogKind kind, std::string_view text);

/// Writes a line to the console.
template <class... Args>
void logLine(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogKind::Line, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Notes that something required is absent, such as ("file", "bg/3.png"). The game goes on; a playtest fails.
void reportMissing(std::string_view kind, std::string_view name);

/// The error hook: prints the message and the stack trace between two dashed lines.
void onUncaughtError(std::string_view message);

/// Runs a handler. What it throws goes to the error hook, and the caller carries on.
template <class Handler, class... Args>
void guarded(Handler&& handler, Args&&... args) {
    try {
        handler(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        onUncaughtError(error.what());
    } catch (...) {
        onUncaughtError("unknown exception");
    }
}

/// Sends all output to `sink` in place of the console. The newest sink alone receives it.
[[nodiscard]] Subscription redirectLog(std::function<void(LogKind, std::string_view)> sink);

}  // namespace engine
