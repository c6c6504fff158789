#pragma once

#include <optional>
#include <string>

namespace db {
struct StoryDef;
}

namespace game {

class MainPlayer;

/// The codes of a story line's `left` and `right` that are neither a card id nor an icon id.
namespace StoryRole {
inline constexpr int kNobody = 0;
inline constexpr int kPlayer = -1;
inline constexpr int kLeader = -2;
inline constexpr int kSecond = -3;
}  // namespace StoryRole

/// The icon id of the code's portrait, if it has one.
std::optional<int> storyPortrait(const MainPlayer& player, int code);
std::string storySpeaker(const MainPlayer& player, const db::StoryDef& line);
/// The line's text, with the player's title or name in its placeholders.
std::string storyDialog(const MainPlayer& player, const db::StoryDef& line);

}  // namespace game
