#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// What a player can tell about a widget by looking at it.
namespace playtest {

/// Without its namespace, such as "LoginScene".
const std::string& className(const engine::Node& node);
/// Of a class of the game's own, not of the engine's.
bool isOfGame(const engine::Node& node);
/// The text of a label or an input; null for anything else.
const std::string* ownText(const engine::Node& node);
/// Its own text, or else that of the first label that shows in it.
std::optional<std::string> shownText(const engine::Node& node);

/// Showing, not faded out, and with its middle inside the screen and every window that clips it.
bool isOnScreen(const engine::Node& node);
/// Where a finger aims.
engine::Vec2 aimPoint(const engine::Node& node);
/// Whether it is, or lies on, a control that takes no touches at present.
bool isDisabled(const engine::Node& node);

/// A line for each widget on screen that has a name, a text, a handler or a class of the game's.
std::string describeTree(const engine::Node& root);

}  // namespace playtest
