#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Text in a TrueType face or a bitmap font (".fnt"), anchored at its middle. Its size is that of the text or its box.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 22;

    Label();
    /// An empty or unknown font name gives the default face.
    explicit Label(std::string_view text, std::string_view font = {}, float fontSize = kDefaultFontSize);

    Label& setText(std::string_view text);
    Label& setText(std::integral auto number) { return setText(std::to_string(number)); }
    /// For names and comments written by players, where a missing glyph is no fault of ours.
    Label& setForeignText(std::string_view text);
    const std::string& text() const;

    Label& setFont(std::string_view font);
    Label& setFontSize(float size);
    Label& setOutline(Color color, float width);
    /// Wraps at the box's width. A height of 0 follows the text.
    Label& setBox(Size box);
    Label& setAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);
    /// Draws a longer text smaller so that it fits.
    Label& setMaxWidth(float width);

    float textWidth() const;
    int lineCount() const;
};

}  // namespace engine
