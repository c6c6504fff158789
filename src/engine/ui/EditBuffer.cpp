/*
 * Edits UTF-8 text at a caret kept as a byte offset, moving and erasing by whole characters.
 */
#include "engine/ui/EditBuffer.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace engine {

void EditBuffer::assign(std::string_view text) {
    // Neither the maximum length nor the control character filter applies here.
    text_ = encodeUtf8(decodeUtf8(text));
    caret_ = text_.size();
    composition_.clear();
}

void EditBuffer::insert(std::string_view text) {
    composition_.clear();
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    if (maxLength_ > 0) {
        // The inner min keeps the unsigned subtraction from wrapping when assign has put in more
        // than the limit: a limit of 5 with 7 characters leaves room for 0.
        const size_t room = maxLength_ - std::min(maxLength_, decodeUtf8(text_).size());
        characters.resize(std::min(characters.size(), room));
    }
    const std::string bytes = encodeUtf8(characters);
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
}

void EditBuffer::eraseBackward() {
    const size_t start = previousBoundary();
    text_.erase(start, caret_ - start);
    caret_ = start;
}

void EditBuffer::eraseForward() {
    text_.erase(caret_, nextBoundary() - caret_);
}

void EditBuffer::moveTo(size_t character) {
    caret_ = encodeUtf8(decodeUtf8(text_).substr(0, character)).size();
}

size_t EditBuffer::previousBoundary() const {
    return caret_ == 0 ? 0 : characterBoundary(text_, caret_ - 1);
}

size_t EditBuffer::nextBoundary() const {
    size_t next = std::min(caret_ + 1, text_.size());
    while (next < text_.size() && characterBoundary(text_, next) != next) ++next;
    return next;
}

}  // namespace engine
