#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

class Harness;

/// Thrown out of a step to end a script's run at the line under way, which then counts as neither passed nor failed.
class Interruption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptEnd {
    /// The report of the line that failed.
    std::optional<std::string> failure;
    /// The number of the line that an `Interruption` ended, from 1; 0 when none did.
    int interruptedLine = 0;
    std::string interruption;
};

/// Runs the lines in turn, as `runScript` does, and also stops at an `Interruption`.
ScriptEnd playScript(Harness& harness, std::string_view name, std::string_view script);

/// The last console lines, and a screenshot and the tree if the client runs: what a report shows of the game.
std::string describeGame(Harness& harness, std::string_view scriptName);

/// Runs the lines in turn. At the first that fails it stops and gives the report: `name`, the line, the reason, the
/// last console lines, the path of a screenshot and the tree.
std::optional<std::string> runScript(Harness& harness, std::string_view name, std::string_view script);

}  // namespace playtest
