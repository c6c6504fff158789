#pragma once

#include <functional>
#include <string_view>

#include "bake/Scope.h"

namespace bake {

/// Gives null for an unknown name, and throws std::invalid_argument for a value of the wrong kind.
using Expression = std::function<Value(const Scope&)>;

/// Reads one expression off the front of `text`. Throws std::invalid_argument when there is none.
Expression readExpression(std::string_view& text);
/// Reads a name off the front of `text`; empty when there is none.
std::string readName(std::string_view& text);
/// Takes `token` off the front of `text` if it is there.
bool readToken(std::string_view& text, std::string_view token);

}  // namespace bake
