#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class Harness;

/// Runs the lines in turn. At the first that fails it stops and gives the report: `name`, the line, the reason, the
/// last console lines, the path of a screenshot and the tree.
std::optional<std::string> runScript(Harness& harness, std::string_view name, std::string_view script);

}  // namespace playtest
