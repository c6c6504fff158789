/*
 * Formats, parses and re-encodes text. Formatting walks the pattern from left to right: a readable
 * placeholder takes the next argument, which is spelled out and padded, and anything else is
 * copied through. Parsing accepts a number only if it uses up the whole text. Decoding replaces
 * invalid bytes first, because the unchecked conversion after it relies on valid input.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr int kMaxFieldWidth = 64;

struct Placeholder {
    bool zeroPadded = false;
    int width = 0;
    int precision = 6;
    char conversion = 0;
    size_t length = 0;
};

/// Reads the placeholder whose '%' starts `text`.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder result;
    const char* const end = text.data() + text.size();
    const char* at = text.data() + 1;
    // The zero is only looked at, not consumed: "%02d" sets the flag, then reads "02" as width 2
    // and ends with length 4.
    result.zeroPadded = at != end && *at == '0';
    // Without digits from_chars changes neither the number nor the position, so "%d" keeps width
    // 0.
    at = std::from_chars(at, end, result.width).ptr;
    if (at != end && *at == '.') at = std::from_chars(at + 1, end, result.precision).ptr;
    // This also turns down "%%", which the caller handles as a literal percent sign.
    if (at == end || std::string_view("dsf").find(*at) == std::string_view::npos) return std::nullopt;
    // The limits keep a pattern from asking for huge padding; a negative width such as -5 becomes
    // 0.
    result.width = std::clamp(result.width, 0, kMaxFieldWidth);
    result.precision = std::clamp(result.precision, 0, kMaxFieldWidth);
    result.conversion = *at;
    result.length = at + 1 - text.data();
    return result;
}

std::string spell(const Placeholder& placeholder, const TextArgument& argument) {
    // Text ignores the conversion and the precision, so "abc" comes out whole even for %d.
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    const auto* whole = std::get_if<int64_t>(&argument.value);
    const double real = whole ? static_cast<double>(*whole) : std::get<double>(argument.value);
    if (placeholder.conversion == 'f') return fmt::format("{:.{}f}", real, placeholder.precision);
    // Printed from the integer itself, since a double cannot hold every whole number above 2^53.
    if (whole) return fmt::to_string(*whole);
    // Adding 0 turns -0 into 0.
    return placeholder.conversion == 'd' ? fmt::format("{:.0f}", std::trunc(real) + 0.0) : fmt::format("{:.14g}", real);
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The second test refuses "12px", where reading stops after the 2; an empty text already fails
    // the first.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string formatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    const TextArgument* next = arguments.begin();
    while (!pattern.empty()) {
        // Once the arguments run out, the remaining placeholders are copied character by
        // character.
        const auto placeholder = pattern[0] == '%' && next != arguments.end() ? readPlaceholder(pattern) : std::nullopt;
        if (!placeholder) {
            result += pattern[0];
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
            continue;
        }
        std::string value = spell(*placeholder, *next++);
        if (const auto padding = placeholder->width - std::ssize(value); padding > 0) {
            // Zeros go after the minus sign: -5 in "%03d" becomes "-05", while spaces go before
            // it.
            const bool afterSign = placeholder->zeroPadded && value.starts_with('-');
            value.insert(afterSign ? 1 : 0, padding, placeholder->zeroPadded ? '0' : ' ');
        }
        result += value;
        pattern.remove_prefix(placeholder->length);
    }
    return result;
}

std::string formatDuration(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds give "01:02:05", and 90000 give "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int64_t> parseInteger(std::string_view text) {
    return parseWhole<int64_t>(text);
}

std::u32string decodeUtf8(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    // Nothing is checked here, so the text must hold valid code points, such as those decodeUtf8
    // returns.
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

size_t characterBoundary(std::string_view text, size_t offset) {
    // Continuation bytes have the bits 10xxxxxx, and the loop steps back over them: offset 1 in a
    // two-byte character gives 0.
    if (offset >= text.size()) return text.size();
    while (offset > 0 && (static_cast<unsigned char>(text[offset]) & 0xc0) == 0x80) --offset;
    return offset;
}

}  // namespace engine
