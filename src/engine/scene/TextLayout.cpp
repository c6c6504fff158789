/*
 * Breaks a text into lines and gives its characters boxes within the style's box. The order of
 * steps in the constructor matters: measure stores the advances as box widths, breakLines adds
 * them up, and place overwrites them with scaled positions. A paragraph is wrapped greedily,
 * balanced if it is short and centred, and then relieved of a lone last letter. Glyphs wait until
 * they are first asked for.
 */
#include "engine/scene/TextLayout.h"

#include <utility>

#include "engine/scene/Font.h"
#include "engine/scene/LineBreaks.h"

namespace engine {
namespace {

constexpr char32_t kStandIn = U'□';
/// Asks for the character before it to be drawn as an emoji: "❤️".
constexpr char32_t kPicturePresentation = U'\uFE0F';
/// Ten characters of 22 points must fit a box of 220 in spite of rounding.
constexpr float kSlack = 0.05f;
/// A short text of up to so many lines, such as a question, is set in lines of about the same width, centred.
constexpr size_t kBalancedLines = 3;
/// Halvings of the room in which the narrowest width that keeps the number of lines is looked for.
constexpr int kBalancingSteps = 12;
/// How well a line reads that breaks at a place, from worst to best.
constexpr int kNowhere = -2;
// The order of these values counts: betterBreakNear takes only a greater one, and keepCompany
// refuses this one and those below.
constexpr int kInWord = -1;
constexpr int kAnywhere = 0;
constexpr int kAtWordEdge = 1;
constexpr int kAfterPause = 2;

// The share of a line's free room that goes before it: a centred line of 100 in a box of 220
// starts at 60.
float shareBefore(HAlign alignment) {
    return alignment == HAlign::Left ? 0 : alignment == HAlign::Center ? 0.5f : 1;
}

float shareAbove(VAlign alignment) {
    return alignment == VAlign::Top ? 0 : alignment == VAlign::Middle ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::u32string_view text, const Font& font, const TextStyle& style)
    : fontSize_(std::max(style.fontSize, style.leastSize)) {
    measure(text, font);
    // A bitmap font keeps its own size, so it is enlarged to the least size: its lines are broken at the box's width
    // as the enlargement leaves it.
    const float lineHeight = font.lineHeight(fontSize_);
    // The smallest scale allowed. A least size of 20 asks for lines of 24, so a font with lines of
    // 12 gets 2, and a box of 200 is broken at 100.
    const float least = lineHeight > 0 ? style.leastSize * kLineToFontSize / lineHeight : 0;
    lines_ = breakLines(style, style.box.width / std::max(least, 1.0f));
    // An empty text still has one line, which holds the closing cell, and place gives it a height;
    // only the count says 0.
    lineCount_ = text.empty() ? 0 : static_cast<int>(lines_.size());
    for (const Line& line : lines_) textWidth_ = std::max(textWidth_, line.width);
    const float natural = textWidth_;
    if (style.maxWidth > 0 && natural > style.maxWidth) {
        scale_ = style.maxWidth / natural;
        textWidth_ = style.maxWidth;
    }
    // The least size wins over the greatest width. A text of 300 with a limit of 150 is scaled by
    // 0.5, but a least scale of 0.8 brings it back to 240.
    if (least > scale_) {
        scale_ = least;
        textWidth_ = natural * scale_;
    }
    place(lineHeight * scale_, style);
}

const std::vector<PlacedGlyph>& TextLayout::glyphs(const std::function<std::vector<PlacedGlyph>()>& place) const {
    // Only the first call runs the function; later ones get the kept glyphs whatever they pass.
    if (!glyphs_) glyphs_ = place();
    return *glyphs_;
}

void TextLayout::measure(std::u32string_view text, const Font& font) {
    cells_.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i] == U'\t' ? U' ' : text[i];
        const auto picture = i + 1 < text.size() && text[i + 1] == kPicturePresentation
                                 ? font.pictureAdvance(character, fontSize_)
                                 : std::nullopt;
        // Newlines, other control characters and shaping characters take no room but keep their
        // cell, so that cell indices match those of the text.
        auto advance = character < U' ' || isShaping(character) ? std::optional(0.0f)
                       : picture                                ? picture
                                                                : font.advance(character, fontSize_);
        if (!advance) {
            missing_ += std::exchange(character, kStandIn);
            advance = font.advance(character, fontSize_);
        }
        cells_.push_back({character, {{}, {advance.value_or(0), 0}}, picture.has_value()});
    }
    // The closing cell lets the code look at the cell after a break without a bounds check. The
    // last line counts it among its own.
    cells_.emplace_back();
}

// Returns the index after the line's last cell. A width of 0 or less sets no limit, so only a
// newline or the end stops the line.
size_t TextLayout::endOfLine(size_t begin, float width) const {
    // A break that would part a number from its measure word is taken only where the line has no other.
    size_t lastBreak = begin;
    size_t lastWholeBreak = begin;
    float used = 0;
    for (size_t i = begin; i + 1 < cells_.size(); ++i) {
        const char32_t character = cells_[i].character;
        if (character == U'\n') return i + 1;
        if (i > begin && mayBreakBetween(cells_[i - 1].character, character)) {
            lastBreak = i;
            if (!partsNumber(cells_[i - 1].character, character)) lastWholeBreak = i;
        }
        used += cells_[i].box.size.width;
        const bool overflows = width > 0 && used > width + kSlack && character > U' ';
        // Without a break the line is cut before the character that overflows, but it keeps at
        // least one, or wrap would never get ahead. Spaces do not overflow; they hang.
        if (overflows && i > begin) return lastWholeBreak > begin ? lastWholeBreak : lastBreak > begin ? lastBreak : i;
    }
    return cells_.size();
}

std::vector<TextLayout::Line> TextLayout::breakLines(const TextStyle& style, float width) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < cells_.size(); begin = lines.back().end) {
        std::vector<Line> paragraph = wrap(begin, width);
        // An unlimited width leaves one line to a paragraph, so balance is reached only with a
        // width above 0.
        if (style.horizontal == HAlign::Center && paragraph.size() > 1 && paragraph.size() <= kBalancedLines) {
            paragraph = balance(begin, paragraph.size(), width);
        }
        keepCompany(paragraph, width);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    }
    return lines;
}

std::vector<TextLayout::Line> TextLayout::wrap(size_t begin, float width) const {
    std::vector<Line> lines;
    // Stops after the line that ends at a newline or at the end of the text. A newline at the very
    // end leads to one more, empty line.
    for (bool isWrapped = true; isWrapped; begin = lines.back().end) {
        lines.push_back(measured(begin, endOfLine(begin, width)));
        isWrapped = lines.back().isWrapped;
    }
    return lines;
}

// Halves the range between a width that takes too many lines and one that does not. From 200,
// twelve steps leave a range of about 0.05. `wide` moves only to widths that keep the count, so
// the final wrap uses it.
std::vector<TextLayout::Line> TextLayout::balance(size_t begin, size_t lineCount, float width) const {
    float narrow = 0;
    float wide = width;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float tried = (narrow + wide) / 2;
        (wrap(begin, tried).size() > lineCount ? narrow : wide) = tried;
    }
    std::vector<Line> lines = wrap(begin, wide);
    // A break a character away that falls after a pause reads better than an exact balance.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // The limits leave at least one cell on either side of the new break.
        const size_t at = betterBreakNear(lines[i].end, lines[i].begin + 1, lines[i + 1].end - 1);
        if (at == lines[i].end) continue;
        const Line head = measured(lines[i].begin, at);
        std::vector<Line> rest = wrap(at, wide);
        // The line may outgrow the balanced width but not the real one, and the rest must still
        // fit in as many lines as before.
        if (head.width > width + kSlack || rest.size() != lines.size() - i - 1) continue;
        lines.resize(i);
        lines.push_back(head);
        lines.insert(lines.end(), rest.begin(), rest.end());
    }
    return lines;
}

size_t TextLayout::betterBreakNear(size_t at, size_t first, size_t last) const {
    size_t best = at;
    int bestQuality = breakQuality(at);
    const auto consider = [&](size_t i) {
        if (const int quality = breakQuality(i); quality > bestQuality) {
            best = i;
            bestQuality = quality;
        }
        // Nothing beats a pause, so the search ends at the first one.
        return bestQuality == kAfterPause;
    };
    if (bestQuality == kAfterPause) return at;
    const float reach = fontSize_ + kSlack;
    // The nearest first, by the width that would change lines.
    size_t back = at;
    size_t ahead = at;
    float left = 0;
    float right = 0;
    for (;;) {
        // Each direction may move cells up to about one font size in total width. The cheaper side
        // goes first, and back on a tie.
        const bool canGoBack = back > first && left + cells_[back - 1].box.size.width <= reach;
        const bool canGoAhead = ahead < last && right + cells_[ahead].box.size.width <= reach;
        if (canGoBack && (!canGoAhead || left <= right)) {
            left += cells_[--back].box.size.width;
            if (consider(back)) return back;
        } else if (canGoAhead) {
            right += cells_[ahead++].box.size.width;
            if (consider(ahead)) return ahead;
        } else {
            return best;
        }
    }
}

// Reads the cells on both sides, so `at` must be above 0 and within cells_. A break before a space
// is refused, as the next line would begin with it.
int TextLayout::breakQuality(size_t at) const {
    const char32_t before = cells_[at - 1].character;
    const char32_t after = cells_[at].character;
    if (after == U' ' || after == U'\n' || !mayBreakBetween(before, after)) return kNowhere;
    if (isPause(before)) return kAfterPause;
    return isWordEdge(before, after) ? kAtWordEdge : partsNumber(before, after) ? kInWord : kAnywhere;
}

void TextLayout::keepCompany(std::vector<Line>& paragraph, float width) const {
    if (paragraph.size() < 2 || lettersIn(paragraph.back()) != 1) return;
    Line& above = paragraph[paragraph.size() - 2];
    for (size_t at = above.end - 1; at > above.begin; --at) {
        if (breakQuality(at) <= kInWord) continue;
        const Line head = measured(above.begin, at);
        const Line tail = measured(at, paragraph.back().end);
        // Further back the upper line only gets shorter and the lower one wider, so the search
        // gives up here.
        if (lettersIn(head) < 2 || (width > 0 && tail.width > width + kSlack)) return;
        // What moved down so far may be no letter, such as a punctuation mark.
        if (lettersIn(tail) < 2) continue;
        above = head;
        paragraph.back() = tail;
        return;
    }
}

TextLayout::Line TextLayout::measured(size_t begin, size_t end) const {
    // Needs `end` above `begin`, since it reads the line's last cell.
    Line line{begin, end, 0, end < cells_.size() && cells_[end - 1].character != U'\n'};
    // The spaces at which a line was wrapped hang outside it.
    size_t counted = end;
    while (counted > begin && cells_[counted - 1].character == U' ') --counted;
    // A newline or the closing cell stops the trimming above, so spaces before those still count.
    for (size_t i = begin; i < counted; ++i) line.width += cells_[i].box.size.width;
    return line;
}

int TextLayout::lettersIn(const Line& line) const {
    int letters = 0;
    for (size_t i = line.begin; i < line.end; ++i) letters += isLetter(cells_[i].character);
    return letters;
}

void TextLayout::place(float lineHeight, const TextStyle& style) {
    const float textHeight = lineHeight * static_cast<float>(lines_.size());
    size_ = {style.box.width > 0 ? style.box.width : textWidth_, style.box.height > 0 ? style.box.height : textHeight};
    // The top of the text. With a box 100 high and two lines of 20 in the middle, y starts at 70
    // and the lines stand at 50 and 30.
    float y = size_.height - (size_.height - textHeight) * shareAbove(style.vertical);
    for (const Line& line : lines_) {
        y -= lineHeight;
        float x = (size_.width - line.width * scale_) * shareBefore(style.horizontal);
        for (size_t i = line.begin; i < line.end; ++i) {
            Rect& box = cells_[i].box;
            // The width read here is still the bare advance, so this may run only once for each
            // cell.
            box = {{x, y}, {box.size.width * scale_, lineHeight}};
            x = box.right();
        }
    }
}

}  // namespace engine
