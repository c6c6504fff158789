#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace game {

/// Texts longer than this many bytes get room for two lines.
inline constexpr size_t kOneLineBytes = 56;

/// The toast: a short text that pops up, stays a second and goes. It stands in the middle of the screen, or clear of
/// the dialogs open there, whose texts and buttons it would hide and pass for.
class MessageBoxLayer : public engine::Node {
public:
    MessageBoxLayer();

    /// A new call starts over with the new text.
    void showText(std::string_view text);
    /// Shows the text on one line, once, and then removes the box.
    void showTextWithTime(std::string_view text, double fadeInTime);

private:
    void popUp(double fadeInTime, const engine::Action& ending);
    /// The middle of the screen, or else a place as near it as stands clear of every open dialog, in the parent's
    /// space.
    engine::Vec2 placeClearOfDialogs() const;

    engine::Sprite& plate_;
    engine::Label& text_;
};

}  // namespace game
