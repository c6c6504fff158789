#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// Ends a run: a line is malformed, or the game did not do what it says.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> pattern, Args&&... args)
        : std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...)) {}
};

}  // namespace playtest
