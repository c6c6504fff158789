/*
 * Decides from two neighbouring characters where a line may end and which of those breaks read
 * well. mayBreakBetween() holds the hard rules; isWordEdge() and partsNumber() build on it, so
 * they are true only where a break is allowed at all.
 */
#include "engine/scene/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

// The space is in this set, so a break falls after a space and never before it.
constexpr std::u32string_view kClosing =
    U"，。、；：？！）》〉」』】〕〗〙〛］｝”’…‥—～％．·‧｠﹐﹑﹒﹔﹕﹖﹗﹚﹜﹞〞 ,.;:?!)]}%»›";
constexpr std::u32string_view kOpening = U"（《〈「『【〔〖〘〚［｛“‘｟﹙﹛﹝〝([{«‹";

constexpr char32_t kJoiner = U'\u200D';
/// Makes an ordinal of the number after it: "第3天".
constexpr char32_t kOrdinal = U'第';

bool isAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool isBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool isDigit(char32_t character) {
    return isBetween(character, U'0', U'9') || isBetween(character, U'０', U'９');
}

// Full-width digits and letters fall between the ranges below, and "〇" is left out of its block,
// so they count as letters.
bool isPunctuation(char32_t character) {
    if (isAmong(kClosing, character) || isAmong(kOpening, character)) return true;
    if (character < 0x80)
        return !(isBetween(character, U'0', U'9') || isBetween(character, U'A', U'Z') ||
                 isBetween(character, U'a', U'z'));
    // General punctuation, the Chinese symbols and the full-width forms of ASCII's punctuation.
    return isBetween(character, U'\u2000', U'\u206F') ||
           (isBetween(character, U'\u3000', U'\u303F') && character != U'〇') ||
           isBetween(character, U'\uFF01', U'\uFF0F') || isBetween(character, U'\uFF1A', U'\uFF20') ||
           isBetween(character, U'\uFF3B', U'\uFF40') || isBetween(character, U'\uFF5B', U'\uFF65');
}

}  // namespace

bool isWide(char32_t character) {
    return character >= U'\u2E80';
}

bool isShaping(char32_t character) {
    return character == kJoiner || character == U'\u20E3' || isBetween(character, U'\uFE00', U'\uFE0F') ||
           isBetween(character, U'\U0001F3FB', U'\U0001F3FF') || isBetween(character, U'\U000E0020', U'\U000E007F');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isShaping(after) || before == kJoiner) return false;
    if (isAmong(kClosing, after) || isAmong(kOpening, before)) return false;
    // Two narrow characters hold together: "ab" stays whole, while "a力" and "力a" may part.
    return before == U' ' || isWide(before) || isWide(after);
}

bool isPause(char32_t character) {
    return isAmong(U"，。、；：？！…,;:?!", character);
}

bool isLetter(char32_t character) {
    return character > U' ' && !isPunctuation(character) && !isShaping(character);
}

bool isWordEdge(char32_t before, char32_t after) {
    // One direction only: "費2" is an edge, "0次" is not. Full-width digits are wide, so they start
    // no edge after Chinese.
    return isWide(before) && !isWide(after) && before != kOrdinal && isLetter(before) && isLetter(after) &&
           mayBreakBetween(before, after);
}

bool partsNumber(char32_t before, char32_t after) {
    if (!mayBreakBetween(before, after)) return false;
    // "0次" and "第3" are true. "0。" has already failed above, since closing punctuation allows no
    // break before it.
    return before == kOrdinal ? isDigit(after) : isDigit(before) && isWide(after) && isLetter(after);
}

}  // namespace engine
