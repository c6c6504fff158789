#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Makes a compiled schema the one that `enumValue` reads, in place of any registered before.
/// One that is absent, damaged or unlike the built-in schema is refused with a console line, and the built-in one
/// serves.
bool registerSchema(std::string_view fileName, std::optional<std::string_view> compiled);

/// The number of an enum's value, such as ("CLT_ARM", "CLT_ARM_PUT_ON").
std::optional<int> enumValue(std::string_view type, std::string_view name);

}  // namespace game
