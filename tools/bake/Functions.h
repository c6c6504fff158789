#pragma once

#include <functional>

#include "bake/Scope.h"

namespace bake {

using Function = std::function<Value(const Value& arguments, const Scope&)>;

/// One of the functions that expressions may call. Throws std::invalid_argument for an unknown name.
const Function& findFunction(const std::string& name);

}  // namespace bake
