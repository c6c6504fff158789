#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/TextStyle.h"

namespace engine {

class Font;

/// A text broken into lines and aligned in its box, counted from the box's lower left corner.
class TextLayout {
public:
    /// The room that one character takes on its line.
    struct Cell {
        char32_t character = 0;
        Rect box;
    };

    TextLayout(std::u32string_view text, const Font& font, const TextStyle& style);

    /// One for each character, and an empty one after the last.
    const std::vector<Cell>& cells() const { return cells_; }
    Size size() const { return size_; }
    float textWidth() const { return textWidth_; }
    int lineCount() const { return lineCount_; }
    float fontSize() const { return fontSize_; }
    /// Below 1 when the text was shrunk to fit.
    float scale() const { return scale_; }
    /// The characters that the font lacks.
    const std::u32string& missing() const { return missing_; }

    /// The glyphs that a font puts down for this text, placed by it on the first drawing and kept after: neither the
    /// text nor its font changes. A layout is drawn by the font that it was made with.
    const std::vector<PlacedGlyph>& glyphs(const std::function<std::vector<PlacedGlyph>()>& place) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    void measure(std::u32string_view text, const Font& font);
    std::vector<Line> breakLines(float width) const;
    size_t endOfLine(size_t begin, float width) const;
    void place(const std::vector<Line>& lines, float lineHeight, const TextStyle& style);

    std::vector<Cell> cells_;
    std::u32string missing_;
    Size size_;
    float textWidth_ = 0;
    float fontSize_;
    float scale_ = 1;
    int lineCount_ = 0;
    mutable std::optional<std::vector<PlacedGlyph>> glyphs_;
};

}  // namespace engine
