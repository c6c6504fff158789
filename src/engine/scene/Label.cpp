/*
 * Keeps a text, its style and its font, and rebuilds an immutable layout from them whenever one
 * that affects measuring changes. Measuring, caret lookup and drawing all read that layout. Work
 * that has to wait, which is reporting missing glyphs and refitting after a scale above has moved,
 * is flagged and done in update(), which is switched on only while a flag is set.
 */
#include "engine/scene/Label.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Fonts.h"
#include "engine/scene/TextLayout.h"

namespace engine {

Label::Label() : Label(std::string_view()) {}

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : text_(text), style_{.fontSize = fontSize}, font_(fonts().find(font)) {
    setAnchor(anchor::kCenter);
    typeset();
}

Label& Label::setText(std::string_view text) {
    return replaceText(text, false);
}

Label& Label::setForeignText(std::string_view text) {
    return replaceText(text, true);
}

Label& Label::replaceText(std::string_view text, bool foreign) {
    // A change of the foreign flag alone still typesets, because that decides anew whether missing
    // glyphs are reported.
    if (text == text_ && foreign == isForeign_) return *this;
    text_ = text;
    isForeign_ = foreign;
    return typeset();
}

Label& Label::setFont(std::string_view font) {
    font_ = fonts().find(font);
    return typeset();
}

Label& Label::setFontSize(float size) {
    style_.fontSize = size;
    return typeset();
}

Label& Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    // The outline takes no part in the layout, so a redraw is enough.
    markNewContent();
    return *this;
}

Label& Label::setBox(Size box) {
    style_.box = box;
    return typeset();
}

Label& Label::setAlignment(HAlign horizontal, VAlign vertical) {
    style_.horizontal = horizontal;
    style_.vertical = vertical;
    return typeset();
}

Label& Label::setMaxWidth(float width) {
    style_.maxWidth = width;
    return typeset();
}

Label& Label::typeset() {
    // While a scale above moves, the text keeps the least size of the scales it last rested at.
    if (!isRescaling_) style_.leastSize = leastTextSize();
    // Replaced before setSize(), because onSizeChanged() compares the new size with this layout.
    layout_ = std::make_shared<TextLayout>(decodeUtf8(text_), *font_, style_);
    setSize(layout_->size());
    markNewContent();
    // Judged in the next frame, when both the text and the font that are meant to go together have been set.
    reportsMissing_ = !isForeign_ && !layout_->missing().empty();
    awaitUpdate();
    return *this;
}

void Label::awaitUpdate() {
    // Waiting for a scale to hold still keeps no frame awake that an ambient loop would not: it may be the mover.
    setUpdating(reportsMissing_ || isRescaling_, reportsMissing_ ? Pace::EveryFrame : Pace::Ambient);
}

void Label::refit() {
    if (leastTextSize() != style_.leastSize) typeset();
}

// While a rescale is pending, even a notice that the scale has stopped only marks it again; the
// refit is left to update().
void Label::onLeastTextSizeChanged(bool isMoving) {
    if (!isMoving && !isRescaling_) return refit();
    isRescaling_ = hasRescaledSinceUpdate_ = true;
    awaitUpdate();
}

void Label::update(double) {
    // Moved since the last update, so wait on: a scale that moves before updates 1 and 2 and then
    // rests is refitted in update 3.
    if (std::exchange(hasRescaledSinceUpdate_, false)) return;
    // The flag has to be cleared before the refit, since typeset() takes the new least size only
    // while it is unset.
    if (std::exchange(isRescaling_, false)) refit();
    // The refit may have asked for updates again, but what it found missing is reported just
    // below, so none are needed.
    setUpdating(false);
    if (std::exchange(reportsMissing_, false)) {
        reportMissing("glyph", fmt::format("{} in \"{}\"", encodeUtf8(layout_->missing()), text_));
    }
}

void Label::onSizeChanged() {
    // A size set from outside becomes the box. The size that typeset() sets itself equals the
    // layout's, which ends the recursion here.
    if (size() != layout_->size()) setBox(size());
}

float Label::textWidth() const {
    return layout_->textWidth();
}

float Label::drawnLineHeight() const {
    return font_->lineHeight(layout_->fontSize()) * layout_->scale();
}

float Label::drawnFontSize() const {
    // A line drawn 26.4 high gives 22 in any font, at 1.2 sizes to the line.
    return drawnLineHeight() / TextLayout::kLineToFontSize;
}

int Label::lineCount() const {
    return layout_->lineCount();
}

std::vector<std::u32string> Label::wrappedLines() const {
    std::vector<std::u32string> wrapped;
    bool inWrappedParagraph = false;
    for (const TextLayout::Line& line : layout_->lines()) {
        // A paragraph's last line is not marked as wrapped itself, so the line before it has to
        // tell: "ab " (wrapped), "cd", "ef" gives "ab" and "cd".
        if (line.isWrapped || inWrappedParagraph) {
            std::u32string text;
            for (size_t i = line.begin; i < line.end; ++i) text += layout_->cells()[i].character;
            while (!text.empty() && (text.back() <= U' ')) text.pop_back();
            wrapped.push_back(std::move(text));
        }
        inWrappedParagraph = line.isWrapped;
    }
    return wrapped;
}

Rect Label::caretBox(size_t character) const {
    const auto& cells = layout_->cells();
    // Any index past the end gets the last cell's box. The layout must have at least one cell, or
    // size() - 1 would wrap around.
    const Rect& box = cells[std::min(character, cells.size() - 1)].box;
    return {box.origin, {0, box.size.height}};
}

size_t Label::characterAt(Vec2 local) const {
    const auto& cells = layout_->cells();
    const auto distance = [local](const TextLayout::Cell& cell) {
        // Pairs compare by their first part, so the nearest line wins before the nearest left edge
        // within it. At x = 9, between cells that start at 0 and 10, the second is chosen; on a
        // tie, the earlier one.
        return std::pair(std::abs(cell.box.center().y - local.y), std::abs(cell.box.left() - local.x));
    };
    return std::ranges::min_element(cells, {}, distance) - cells.begin();
}

std::unique_ptr<Node> Label::cloneSelf() const {
    return std::make_unique<Label>(*this);
}

void Label::draw(Canvas& canvas, const Placement& placement) const {
    if (placement.tint.a > 0) font_->draw(canvas, *layout_, placement, {outlineColor_, outlineWidth_});
}

}  // namespace engine
