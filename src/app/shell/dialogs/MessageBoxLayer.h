#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// Texts longer than this many bytes get room for two lines.
inline constexpr size_t kOneLineBytes = 56;

/// The toast: a short text that pops up, stays a second and goes.
class MessageBoxLayer : public Node {
public:
    MessageBoxLayer();

    /// A new call starts over with the new text.
    void showText(std::string_view text, Vec2 position = screenCenter());
    /// Shows the text on one line, once, and then removes the box.
    void showTextWithTime(std::string_view text, double fadeInTime);

private:
    void popUp(Vec2 position, double fadeInTime, const Action& ending);

    Sprite& plate_;
    Label& text_;
};

}  // namespace game
