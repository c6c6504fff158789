#include "engine/scene/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》〉」』】〕］｝”’…—～％．· ,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《〈「『【〔［｛“‘([{";

bool isAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

bool isWide(char32_t character) {
    return character >= U'\u2E80';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isAmong(kClosing, after) || isAmong(kOpening, before)) return false;
    return before == U' ' || isWide(before) || isWide(after);
}

}  // namespace engine
