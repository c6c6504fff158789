/*
 * Moves a label's number or a bar's percentage one frame nearer its target. No state is kept: the
 * value shown last is passed in and is itself the progress.
 */
#include "app/data/battle/CountUp.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace game {
namespace {

constexpr double kCountSeconds = 3;

int64_t numberIn(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '+' || c == '(' || c == ')'; });
    // Stays 0 when no number can be read. Parsing stops at the first other character, so "+(5%)"
    // gives 5.
    int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

std::string countedText(std::string_view text, int64_t target, double seconds) {
    // Rounding up keeps short frames from stalling the count: "+(5%)" with target 20 after 0.25 s
    // comes to 6.67 and shows "+(7%)".
    const double next = std::ceil(numberIn(text) + seconds * target / kCountSeconds);
    const int64_t value = target > 0 && next < static_cast<double>(target) ? static_cast<int64_t>(next) : target;
    const auto has = [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; };
    // The longest mark is tried first, as "+(5%)" contains the other two as well.
    if (has("+(")) return fmt::format("+({}%)", value);
    if (has("%")) return fmt::format("{}%", value);
    return has("+") ? fmt::format("+{}", value) : std::string(text);
}

double countedPercent(double percent, double target, double seconds) {
    const double next = percent + seconds * target;
    // From 80 towards 100, a frame of 0.125 s gives 92.5, shown as 93; the next would give 105.5,
    // so the bar stays at 93.
    return next < target ? std::ceil(next) : percent;
}

}  // namespace game
