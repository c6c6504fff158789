/*
 * Computes arithmetic expressions while reading them, without building a tree. sum() calls
 * product(), which calls factor(), which returns to sum() for brackets and arguments; this nesting
 * gives the operators their precedence. Each step removes what it has read from the front of
 * rest_, and a mistake at any depth throws ContentError. evaluate() wants the value, while the two
 * tests run the same grammar only to learn whether a text fits it.
 */
#include "engine/scene/content/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "engine/base/Random.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr size_t kMaxArguments = 3;
/// A screen up to this high is short, like the 960 one; one from the second up is tall, like the 1136 one.
constexpr double kShortUpTo = 1000;
constexpr double kTallFrom = 1100;

/// 0 on a short screen, 1 on a tall one, and in proportion between.
double tallness() {
    // A height of 1050 gives 0.5; 960 is clamped to 0 and 1136 to 1.
    return std::clamp((screenSize().height - kShortUpTo) / (kTallFrom - kShortUpTo), 0.0, 1.0);
}

// Good for one run over one text, since its state is not reset. It refers to the text and the
// variables without copying them, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    double whole() {
        const double value = sum();
        if (peek() != '\0') fail("unexpected text");
        // Catches results such as 1/0 or 5 % 0 here, once, so the operators need no checks of
        // their own.
        if (!std::isfinite(value)) fail("no finite value");
        return value;
    }

    /// Whether the text parses, whatever its value; and if so whether an operator joins two terms outside brackets.
    std::optional<bool> check() {
        // Most texts that are not, such as names and words, fail here, sparing the parser's throw.
        const auto isPossible = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) ||
                   std::string_view("+-*/%(),. ").find(c) != std::string_view::npos;
        };
        if (!std::ranges::all_of(text_, isPossible)) return std::nullopt;
        try {
            // The value is dropped, finite or not: the variables are only default ones here, so a
            // division by zero says nothing about the text.
            sum();
        } catch (const ContentError&) {
            return std::nullopt;
        }
        if (peek() != '\0') return std::nullopt;
        return hasOuterOperator_;
    }

private:
    // Works from left to right, so 10 - 3 - 2 is 5.
    double sum() {
        double value = product();
        while (true) {
            if (acceptOperator('+')) {
                value += product();
            } else if (acceptOperator('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (acceptOperator('*')) {
                value *= factor();
            } else if (acceptOperator('/')) {
                value /= factor();
            } else if (acceptOperator('%')) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        // A sign is read with accept(), not acceptOperator(), so "-5" does not count as having an
        // operator. It binds before * and /.
        if (accept('-')) return -factor();
        if (accept('(')) {
            ++depth_;
            const double value = sum();
            expectClosingBracket();
            --depth_;
            return value;
        }
        return std::isalpha(static_cast<unsigned char>(peek())) ? named() : number();
    }

    double number() {
        double value = 0;
        // Reads as far as the number goes: "12w" gives 12 and leaves "w", which whole() then
        // refuses as unexpected text.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double named() {
        size_t length = 0;
        while (length < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[length]))) ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        // The bracket alone tells a function from a variable, and spaces may stand before it.
        if (!accept('(')) return variable(name);

        std::array<double, kMaxArguments> arguments{};
        size_t count = 0;
        ++depth_;
        do {
            // There is at least one argument, since sum() fails on "()". The count keeps within
            // the array: after a third value the comma of a fourth is left unread, and the closing
            // bracket is found missing.
            arguments[count++] = sum();
        } while (count < kMaxArguments && accept(','));
        expectClosingBracket();
        --depth_;
        return call(name, std::span(arguments).first(count));
    }

    double variable(std::string_view name) const {
        if (name == "w") return variables_.parent.width;
        if (name == "h") return variables_.parent.height;
        if (name == "W") return screenSize().width;
        if (name == "H") return screenSize().height;
        if (name == "tallness") return tallness();
        // The same copy counted from 0 as i and from 1 as n: where i is 2, n is 3.
        if (name == "i") return variables_.index;
        if (name == "n") return variables_.index + 1;
        if (name == "col") return variables_.column();
        if (name == "row") return variables_.row();
        if (name == "count") return variables_.count;
        fail(fmt::format("unknown name {}", name));
    }

    double call(std::string_view name, std::span<const double> arguments) const {
        // The number of values chooses the group, so min(4) is an error, and so is sin(1, 2).
        // Angles are in degrees: sin(30) is 0.5.
        if (arguments.size() == 1) {
            if (name == "sin") return std::sin(arguments[0] * kRadiansPerDegree);
            if (name == "cos") return std::cos(arguments[0] * kRadiansPerDegree);
            if (name == "abs") return std::abs(arguments[0]);
            if (name == "floor") return std::floor(arguments[0]);
        } else {
            if (name == "min") return std::ranges::min(arguments);
            if (name == "max") return std::ranges::max(arguments);
            if (name == "rand") return scattered(arguments);
        }
        fail(fmt::format("no function {} of {} values", name, arguments.size()));
    }

    // Depends on the copy and the arguments alone, so that one angle can be used in two expressions.
    double scattered(std::span<const double> arguments) const {
        // Each argument's exact bits are mixed in, in turn. A third one changes only the seed:
        // rand(0, 10, 1) and rand(0, 10, 2) draw from the same range but separately.
        uint64_t seed = variables_.index;
        for (const double argument : arguments) seed = Random(seed).next() ^ std::bit_cast<uint64_t>(argument);
        return Random(seed).real(arguments[0], arguments[1]);
    }

    // Drops leading spaces for good, so the callers can go on from rest_ directly. The end of the
    // text reads as '\0'.
    char peek() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty() ? '\0' : rest_.front();
    }

    bool accept(char symbol) {
        if (peek() != symbol) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool acceptOperator(char symbol) {
        if (!accept(symbol)) return false;
        // Only depth 0 counts: "w + 1" sets it, while "(w + 1)" and "max(w + 1, 2)" do not.
        hasOuterOperator_ = hasOuterOperator_ || depth_ == 0;
        return true;
    }

    void expectClosingBracket() {
        if (!accept(')')) fail("a closing bracket is missing");
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw ContentError(fmt::format("{} in \"{}\"", problem, text_));
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    int depth_ = 0;
    bool hasOuterOperator_ = false;
};

}  // namespace

double evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).whole();
}

// A lone number or a known name is enough: "5" and "w" pass, while "red" fails as an unknown name.
bool isExpression(std::string_view text) {
    return Parser(text, Variables{}).check().has_value();
}

// Stricter, as it wants an operator outside brackets: "w/2" passes, but "5", "-5" and "(w/2)" do
// not.
bool isArithmetic(std::string_view text) {
    return Parser(text, Variables{}).check().value_or(false);
}

}  // namespace engine
