#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace playtest {

/// Takes the game's console output, and remembers what must end the run.
class Console {
public:
    /// With `echo` the lines are printed too.
    explicit Console(bool echo);

    /// Excuses the missing things whose report contains the name.
    void allowMissing(std::string name);
    /// Throws `Failure` for the error reports and missing things since the last call.
    void throwFaults();

    const std::vector<std::string>& lines() const { return lines_; }

private:
    void write(engine::LogKind kind, std::string_view text);

    bool echo_;
    std::vector<std::string> lines_;
    std::vector<std::string> faults_;
    std::vector<std::string> excused_;
    engine::Subscription redirection_;
};

}  // namespace playtest
