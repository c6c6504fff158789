#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace game {

/// Texts longer than this many bytes get room for two lines.
inline constexpr size_t kOneLineBytes = 56;

/// The toast: a short text that pops up, stays a second and goes. It stands in the middle of the screen, or clear of
/// the dialogs and tips open there, whose texts and buttons it would hide and pass for.
class MessageBoxLayer : public engine::Node {
public:
    MessageBoxLayer();

    /// A new call starts over with the new text.
    void showText(std::string_view text);
    /// The same at a place of the caller's, in the parent's space, where it stands whatever is open.
    void showText(std::string_view text, engine::Vec2 position);
    /// Shows the text on one line, once, and then removes the box.
    void showTextWithTime(std::string_view text, double fadeInTime);

private:
    void popUp(engine::Vec2 position, double fadeInTime, const engine::Action& ending);
    /// The middle of the screen where it is clear of every open dialog; else the nearest clear place below it, just
    /// under a dialog's foot; else the nearest above, just over a dialog's top. Where no place on the screen is clear,
    /// the one of those that covers the least of the dialogs, by the same order on a tie. In the parent's space.
    engine::Vec2 placeClearOfDialogs() const;

    engine::Sprite& plate_;
    engine::Label& text_;
};

}  // namespace game
