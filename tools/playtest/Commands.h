#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "playtest/Arguments.h"
#include "playtest/Failure.h"
#include "playtest/Harness.h"

namespace playtest {

/// The words that a script may begin a line with.
class Commands {
public:
    /// Takes all its arguments, and throws `Failure` when it cannot do or confirm what the line says.
    using Command = std::function<void(Harness&, Arguments&)>;

    /// Has every command of commands/.
    Commands();

    /// The name is one word, or two as in "server mute".
    void add(std::string name, Command command);
    /// Does nothing for an empty line or a comment.
    void run(Harness& harness, std::string_view line) const;

private:
    std::map<std::string, Command> commands_;
};

}  // namespace playtest
