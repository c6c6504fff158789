/*
 * Keeps the edited text in an EditBuffer and mirrors it into a label, hint, caret and underline
 * inside a clipping window. The keyboard callbacks, setText() and touches change the buffer, and
 * refresh() then rebuilds what is shown from it. The style setters go through restyle(), which
 * lays the style over the parts and ends in refresh(). The focus subscription alone decides
 * whether the field is editing. Edits by the player pass through afterEdit(), which reports a
 * changed text, while setText() reports nothing.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Handler.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkInterval = 0.5;
constexpr float kHintOpacity = 110;

}  // namespace

TextField::TextField() {
    setTouchEnabled(true).setCascadeOpacity(true);
    restyle();
}

TextField::TextField(Size size) : TextField() {
    setSize(size);
}

// The copy builds its own window, labels and caret, so only the hint's text has to be carried
// over; the label gets its text from the buffer in refresh(). Focus, blinking and both handlers
// are left out: a copy starts without the keyboard and calls nobody.
TextField::TextField(const TextField& other) : Sprite(other), style_(other.style_), buffer_(other.buffer_) {
    hint_.setText(other.hint_.text());
    restyle();
}

std::unique_ptr<Node> TextField::cloneSelf() const {
    return std::unique_ptr<Node>(new TextField(*this));
}

TextField& TextField::setText(std::string_view text) {
    buffer_.assign(text);
    return refresh();
}

TextField& TextField::setPlaceholder(std::string_view text) {
    hint_.setText(text);
    return *this;
}

TextField& TextField::setMaxLength(int characters) {
    buffer_.setMaxLength(std::max(characters, 0));
    return *this;
}

TextField& TextField::setMultiline(bool multiline) {
    style_.multiline = multiline;
    return restyle();
}

TextField& TextField::setFont(std::string_view font) {
    style_.font = font;
    return restyle();
}

TextField& TextField::setFontSize(float size) {
    style_.fontSize = size;
    return restyle();
}

TextField& TextField::setTextColor(Color color) {
    style_.color = color;
    return restyle();
}

TextField& TextField::setAlignment(HAlign alignment) {
    style_.alignment = alignment;
    return restyle();
}

TextField& TextField::setInset(float inset) {
    style_.inset = inset;
    return restyle();
}

TextField& TextField::onChange(std::function<void(const std::string&)> handler) {
    onChange_ = std::move(handler);
    return *this;
}

TextField& TextField::onReturn(std::function<void(const std::string&)> handler) {
    onReturn_ = std::move(handler);
    return *this;
}

void TextField::beginEditing() {
    if (isEditing()) return;
    focus_ = director().keyboard().focus(*this);
    refresh();
}

// Takes the same path as losing the keyboard, so the onReturn handler runs here too.
void TextField::endEditing() {
    if (isEditing()) onFocusLost();
}

void TextField::onSizeChanged() {
    restyle();
}

void TextField::onPressPhase(TouchPhase phase, const Touch& touch, bool) {
    // While text is being composed, the label shows more than the buffer's text, so a position in
    // the label would not be one in the text.
    if (phase != TouchPhase::Ended || !buffer_.composition().empty()) return;
    // The first tap goes to the end, where typing on or deleting is what is usually wanted.
    buffer_.moveTo(isEditing() ? label_.characterAt(label_.toLocal(touch.position)) : text().size());
    refresh();
}

void TextField::onTextInput(std::string_view typed) {
    // A copy, since text() refers to the string that the edit changes.
    const std::string before = text();
    buffer_.insert(typed);
    afterEdit(before);
}

void TextField::onComposition(std::string_view composed) {
    buffer_.compose(composed);
    refresh();
}

void TextField::onEditKey(EditKey key) {
    // While it composes, the keys are the input method's.
    if (!buffer_.composition().empty()) return;
    const std::string before = text();
    switch (key) {
        case EditKey::Backspace: buffer_.eraseBackward(); break;
        case EditKey::Delete: buffer_.eraseForward(); break;
        case EditKey::Left: buffer_.moveLeft(); break;
        case EditKey::Right: buffer_.moveRight(); break;
        case EditKey::Home: buffer_.moveTo(0); break;
        case EditKey::End: buffer_.moveTo(text().size()); break;
        // Leaves without afterEdit(): the text is unchanged, and endEditing() refreshes by itself.
        // This holds for several lines too, so Return adds no line break here.
        case EditKey::Return: return endEditing();
    }
    afterEdit(before);
}

// The focus goes before the handler is called, so the handler finds the field no longer editing
// and may start again. It gets a copy of the text, which a setText() inside it cannot change.
void TextField::onFocusLost() {
    dropFocus();
    callHandler(onReturn_, std::string(text()));
}

// Calls no handler, which is why onExit() uses this and not onFocusLost().
void TextField::dropFocus() {
    focus_.cancel();
    buffer_.compose("");
    refresh();
}

void TextField::afterEdit(const std::string& before) {
    refresh();
    // Keys that only move the caret, or a Backspace at the very start, leave the text as it was
    // and are not reported.
    if (text() != before) callHandler(onChange_, std::string(text()));
}

void TextField::onLeastTextSizeChanged(bool isMoving) {
    // The texts are fitted to their least size by now, unless a scale above is moving: then once it holds still.
    if (!isMoving) return static_cast<void>(refresh());
    setUpdating(true, Pace::Ambient);
}

// Runs only after onLeastTextSizeChanged() has switched it on. It waits until neither label is
// rescaling, then switches itself off and measures the text once more.
void TextField::update(double) {
    if (label_.isRescaling() || hint_.isRescaling()) return;
    setUpdating(false);
    refresh();
}

TextField& TextField::restyle() {
    // A single line needs no vertical inset, since textOrigin() centers it. A field of 200 by 40
    // with an inset of 8 gets a window 184 wide and 40 high, 8 from the left.
    const float verticalInset = style_.multiline ? style_.inset : 0;
    const Rect window =
        Rect::between(style_.inset, verticalInset, size().width - style_.inset, size().height - verticalInset);
    window_.setSize(window.size).setPosition(window.origin).setClipping(true);
    for (Label* label : {&hint_, &label_}) {
        label->setFont(style_.font).setFontSize(style_.fontSize).setColor(style_.color).setAnchor(anchor::kBottomLeft);
    }
    // A width of 0 leaves a single line unwrapped. Wrapped lines end a caret's width early, so
    // that the caret still fits in the window after a full line.
    label_.setBox({style_.multiline ? window.size.width - kCaretWidth : 0, 0});
    hint_.setBox(window.size).setAlignment(style_.alignment, style_.multiline ? VAlign::Top : VAlign::Middle);
    hint_.setOpacity(kHintOpacity);
    caret_.setColor(style_.color);
    underline_.setColor(style_.color);
    return refresh();
}

TextField& TextField::refresh() {
    const std::string_view composed = buffer_.composition();
    // The composition is drawn at the caret without being part of text(). The hint goes by the
    // label, so it hides as soon as composing begins.
    label_.setForeignText(std::string(buffer_.beforeCaret()).append(composed).append(buffer_.afterCaret()));
    hint_.setVisible(label_.text().empty());

    // The label counts characters, while the buffer's strings are UTF-8 bytes: an "é" before the
    // caret is two bytes but one character.
    const size_t typed = decodeUtf8(buffer_.beforeCaret()).size();
    const Rect start = label_.caretBox(typed);
    const Rect caret = label_.caretBox(typed + decodeUtf8(composed).size());
    // Without editing, the text is placed as if the caret stood at its start, so a long text shows
    // its beginning.
    const Vec2 origin = textOrigin(isEditing() ? caret : label_.caretBox(0));
    label_.setPosition(origin);
    caret_.setSize({kCaretWidth, caret.size.height}).setPosition(origin + caret.origin).setVisible(isEditing());

    // If the composition has wrapped, only its part on the caret's line is underlined, from the
    // left edge.
    const float underlineStart = start.bottom() == caret.bottom() ? start.left() : 0;
    underline_.setSize({caret.left() - underlineStart, kCaretWidth}).setVisible(!composed.empty());
    underline_.setPosition(origin + Vec2(underlineStart, caret.bottom()));

    // Starting the timer afresh keeps the caret visible for a whole interval after each edit or
    // move.
    blinking_.cancel();
    if (isEditing()) blinking_ = every(kBlinkInterval, [this] { caret_.setVisible(!caret_.isVisible()); });
    return *this;
}

// A text too large for the window shifts no more than it takes to keep the caret in it.
Vec2 TextField::textOrigin(const Rect& caret) const {
    const Size window = window_.size();
    const Vec2 now = label_.position();
    // Negative when the text is higher than the window. The caret's top counts as well, in case it
    // reaches above the label.
    const float spareHeight = window.height - std::max(label_.size().height, caret.top());
    if (style_.multiline) {
        if (spareHeight >= 0) return {0, spareHeight};
        // Moves the text only if the caret's line would be cut off. The clamp then leaves no gap
        // above or below: with a window of 100 and a text of 160, y stays between -60 and 0.
        const float y = std::min(std::max(now.y, -caret.bottom()), window.height - caret.top());
        return {0, std::clamp(y, spareHeight, 0.0f)};
    }

    const float width = window.width - kCaretWidth;
    const float spareWidth = width - std::max(label_.size().width, caret.left());
    if (spareWidth >= 0) {
        const float share = style_.alignment == HAlign::Left ? 0 : style_.alignment == HAlign::Center ? 0.5f : 1;
        return {spareWidth * share, spareHeight / 2};
    }
    // With a usable width of 182 and a text of 300, a caret at 300 moves x from 0 to -118. Going
    // back to 250 leaves x at -118, as the caret is still in view; going on to 50 moves x to -50,
    // which puts the caret at the left edge.
    const float x = std::min(std::max(now.x, -caret.left()), width - caret.left());
    return {std::clamp(x, spareWidth, 0.0f), spareHeight / 2};
}

}  // namespace engine
