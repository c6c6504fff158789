#include "engine/scene/TextLayout.h"

#include <utility>

#include "engine/scene/Font.h"
#include "engine/scene/LineBreaks.h"

namespace engine {
namespace {

constexpr char32_t kStandIn = U'□';
/// Ten characters of 22 points must fit a box of 220 in spite of rounding.
constexpr float kSlack = 0.05f;

float shareBefore(HAlign alignment) {
    return alignment == HAlign::Left ? 0 : alignment == HAlign::Center ? 0.5f : 1;
}

float shareAbove(VAlign alignment) {
    return alignment == VAlign::Top ? 0 : alignment == VAlign::Middle ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::u32string_view text, const Font& font, const TextStyle& style) : fontSize_(style.fontSize) {
    measure(text, font);
    const std::vector<Line> lines = breakLines(style.box.width);
    lineCount_ = text.empty() ? 0 : static_cast<int>(lines.size());
    for (const Line& line : lines) textWidth_ = std::max(textWidth_, line.width);
    if (style.maxWidth > 0 && textWidth_ > style.maxWidth) {
        scale_ = style.maxWidth / std::exchange(textWidth_, style.maxWidth);
    }
    place(lines, font.lineHeight(fontSize_) * scale_, style);
}

const std::vector<PlacedGlyph>& TextLayout::glyphs(const std::function<std::vector<PlacedGlyph>()>& place) const {
    if (!glyphs_) glyphs_ = place();
    return *glyphs_;
}

void TextLayout::measure(std::u32string_view text, const Font& font) {
    cells_.reserve(text.size() + 1);
    for (char32_t character : text) {
        if (character == U'\t') character = U' ';
        auto advance = character < U' ' ? std::optional(0.0f) : font.advance(character, fontSize_);
        if (!advance) {
            missing_ += std::exchange(character, kStandIn);
            advance = font.advance(character, fontSize_);
        }
        cells_.push_back({character, {{}, {advance.value_or(0), 0}}});
    }
    cells_.emplace_back();
}

size_t TextLayout::endOfLine(size_t begin, float width) const {
    size_t lastBreak = begin;
    float used = 0;
    for (size_t i = begin; i + 1 < cells_.size(); ++i) {
        const char32_t character = cells_[i].character;
        if (character == U'\n') return i + 1;
        if (i > begin && mayBreakBetween(cells_[i - 1].character, character)) lastBreak = i;
        used += cells_[i].box.size.width;
        const bool overflows = width > 0 && used > width + kSlack && character > U' ';
        if (overflows && i > begin) return lastBreak > begin ? lastBreak : i;
    }
    return cells_.size();
}

std::vector<TextLayout::Line> TextLayout::breakLines(float width) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < cells_.size(); begin = lines.back().end) {
        Line line{begin, endOfLine(begin, width)};
        // The spaces at which a line was wrapped hang outside it.
        size_t counted = line.end;
        while (counted > begin && cells_[counted - 1].character == U' ') --counted;
        for (size_t i = begin; i < counted; ++i) line.width += cells_[i].box.size.width;
        lines.push_back(line);
    }
    return lines;
}

void TextLayout::place(const std::vector<Line>& lines, float lineHeight, const TextStyle& style) {
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    size_ = {style.box.width > 0 ? style.box.width : textWidth_, style.box.height > 0 ? style.box.height : textHeight};
    float y = size_.height - (size_.height - textHeight) * shareAbove(style.vertical);
    for (const Line& line : lines) {
        y -= lineHeight;
        float x = (size_.width - line.width * scale_) * shareBefore(style.horizontal);
        for (size_t i = line.begin; i < line.end; ++i) {
            Rect& box = cells_[i].box;
            box = {{x, y}, {box.size.width * scale_, lineHeight}};
            x = box.right();
        }
    }
}

}  // namespace engine
