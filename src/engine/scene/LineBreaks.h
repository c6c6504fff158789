#pragma once

namespace engine {

/// Whether the character is a full-width one: Chinese, kana, Hangul or their punctuation.
bool isWide(char32_t character);

/// Whether a line may end between two characters. Chinese breaks almost anywhere, but closing punctuation never starts
/// a line and opening punctuation never ends one; words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
