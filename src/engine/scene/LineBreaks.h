#pragma once

namespace engine {

/// Whether the character is a full-width one: Chinese, kana, Hangul or their punctuation.
bool isWide(char32_t character);

/// Whether a line may end between two characters. Chinese breaks almost anywhere, but closing punctuation never starts
/// a line and opening punctuation never ends one; words and numbers stay whole, and so do the marks that shape the
/// character before them (a variation selector, a joiner, a skin tone).
bool mayBreakBetween(char32_t before, char32_t after);

/// Whether the character counts as one of a line's letters: neither a space, nor punctuation, nor a mark that only
/// shapes its neighbour. A line of one letter is one character alone, such as "力？".
bool isLetter(char32_t character);

/// Whether the character ends a clause or a sentence, after which a line reads best broken: "，", "。", "！"…
bool isPause(char32_t character);

/// Whether a line may break between them where a number or a word in letters starts among Chinese: "花費|20".
/// Chinese has no spaces between its words, but a number seldom shares one with the character before it; "第" is
/// the exception ("第3天").
bool isWordEdge(char32_t before, char32_t after);

/// Whether a break between them, though allowed, would part a number from its word: from the measure word after it
/// ("10|次", "3|天") or from an ordinal's "第" ("第|3").
bool partsNumber(char32_t before, char32_t after);

/// Whether the character is drawn with no width of its own: it changes the look of the character before it.
bool isShaping(char32_t character);

}  // namespace engine
