#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text of an input field, its caret, and what an input method is composing there.
class EditBuffer {
public:
    /// Puts the caret at the end.
    void assign(std::string_view text);
    const std::string& text() const { return text_; }
    /// In characters; 0 for no limit.
    void setMaxLength(size_t characters) { maxLength_ = characters; }

    /// Ends the composition and types as much as fits, leaving out control characters.
    void insert(std::string_view text);
    void eraseBackward();
    void eraseForward();
    void moveLeft() { caret_ = previousBoundary(); }
    void moveRight() { caret_ = nextBoundary(); }
    /// Before the character of that index, or at the end.
    void moveTo(size_t character);

    void compose(std::string_view text) { composition_ = text; }
    const std::string& composition() const { return composition_; }
    std::string_view beforeCaret() const { return std::string_view(text_).substr(0, caret_); }
    std::string_view afterCaret() const { return std::string_view(text_).substr(caret_); }

private:
    size_t previousBoundary() const;
    size_t nextBoundary() const;

    /// Always valid UTF-8, with the caret as a byte offset on a character boundary.
    std::string text_;
    size_t caret_ = 0;
    std::string composition_;
    size_t maxLength_ = 0;
};

}  // namespace engine
