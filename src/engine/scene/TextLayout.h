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
        /// Drawn as a coloured picture rather than as text.
        bool isPicture = false;
    };

    /// Characters from `begin` to `end` of `cells`, a newline that ends the line among them.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        /// It ends where the text was wrapped, not at a newline or the end.
        bool isWrapped = false;
    };

    /// How much higher than its font size a line is, also in a bitmap font.
    static constexpr float kLineToFontSize = 1.2f;

    TextLayout(std::u32string_view text, const Font& font, const TextStyle& style);

    /// One for each character, and an empty one after the last.
    const std::vector<Cell>& cells() const { return cells_; }
    Size size() const { return size_; }
    float textWidth() const { return textWidth_; }
    int lineCount() const { return lineCount_; }
    /// The size that it was measured at: the style's, or its least size where that is larger.
    float fontSize() const { return fontSize_; }
    /// Below 1 when the text was shrunk to fit; above 1 when a bitmap font is enlarged to its least size.
    float scale() const { return scale_; }
    const std::vector<Line>& lines() const { return lines_; }
    /// The characters that the font lacks.
    const std::u32string& missing() const { return missing_; }

    /// The glyphs that a font puts down for this text, placed by it on the first drawing and kept after: neither the
    /// text nor its font changes. A layout is drawn by the font that it was made with.
    const std::vector<PlacedGlyph>& glyphs(const std::function<std::vector<PlacedGlyph>()>& place) const;

private:
    void measure(std::u32string_view text, const Font& font);
    /// The lines within a width in the font's own measure.
    std::vector<Line> breakLines(const TextStyle& style, float width) const;
    /// The lines of the paragraph that starts there, filled greedily.
    std::vector<Line> wrap(size_t begin, float width) const;
    /// The same number of lines, as narrow as they can be.
    std::vector<Line> balance(size_t begin, size_t lineCount, float width) const;
    /// A break from `first` to `last` and within a character of `at` that reads better: after a pause, else before a
    /// number, else anywhere but inside a number's word, else `at` itself.
    size_t betterBreakNear(size_t at, size_t first, size_t last) const;
    /// How well a line reads that breaks before the cell: best after a pause, then before a number; worst between a
    /// number and its measure word.
    int breakQuality(size_t at) const;
    /// Gives a last line of one letter company from the line above, where that line can spare it.
    void keepCompany(std::vector<Line>& paragraph, float width) const;
    size_t endOfLine(size_t begin, float width) const;
    Line measured(size_t begin, size_t end) const;
    int lettersIn(const Line& line) const;
    void place(float lineHeight, const TextStyle& style);

    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    std::u32string missing_;
    Size size_;
    float textWidth_ = 0;
    float fontSize_;
    float scale_ = 1;
    int lineCount_ = 0;
    mutable std::optional<std::vector<PlacedGlyph>> glyphs_;
};

}  // namespace engine
