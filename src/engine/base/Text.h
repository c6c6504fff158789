#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One value for a placeholder.
struct TextArgument {
    TextArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    TextArgument(double number) : value(number) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills the %d, %02d, %s, %.1f and %% of a text that comes from a table. Any value suits any placeholder:
/// %d cuts a fraction off and %s prints a number. A placeholder without a value stays as it is.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatTextWith(pattern, {TextArgument(args)...});
}

/// "01:02:03"; the hours go on past 24, and a negative time counts as 0.
std::string formatDuration(int64_t seconds);

/// The number that the whole text spells, whatever the locale.
std::optional<double> parseNumber(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);

/// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// The last character boundary at or before the byte `offset`.
size_t characterBoundary(std::string_view text, size_t offset);

}  // namespace engine
