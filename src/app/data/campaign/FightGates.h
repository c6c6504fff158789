#pragma once

#include <optional>
#include <string_view>

/// Why a team may not set out. The list and the map ask in different orders, and only the map minds an empty team.
namespace game {

class CardManager;

/// The message that refuses entering a section, if any.
std::optional<std::string_view> entryRefusal(const CardManager& cards, int team);
/// The message that refuses a step on the map, if any.
std::optional<std::string_view> marchRefusal(const CardManager& cards, int team);

}  // namespace game
