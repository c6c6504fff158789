/*
 * Turns the text of an expression into nested closures that are evaluated later, as often as
 * needed, against a Scope. The readers form a recursive descent: readExpression handles the
 * conditional, readBinary the two-sided signs by precedence, readUnary the prefixes and element
 * access, and readAtom the values. They share one string_view and each takes what it understands
 * off its front, so the order of the reads is the grammar. Syntax faults are thrown while reading,
 * before any closure runs.
 */
#include "bake/Expression.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "bake/Functions.h"

namespace bake {
namespace {

void skipSpace(std::string_view& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text[0]))) text.remove_prefix(1);
}

void expect(std::string_view& text, std::string_view token) {
    if (!readToken(text, token)) throw std::invalid_argument("expected '" + std::string(token) + "'");
}

Expression constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Expression readList(std::string_view& text, std::string_view close) {
    std::vector<Expression> items;
    while (!readToken(text, close)) {
        // The comma is taken before each further item, so [] is an empty list, while [1,] throws
        // because a value must follow the comma.
        if (!items.empty()) expect(text, ",");
        items.push_back(readExpression(text));
    }
    return [items](const Scope& scope) {
        Value list = Value::array();
        for (const Expression& item : items) list.push_back(item(scope));
        return list;
    };
}

Expression readNamed(std::string_view& text) {
    const std::string name = readName(text);
    if (name.empty()) throw std::invalid_argument("expected a value");
    if (name == "true" || name == "false") return constant(name == "true");
    // The bracket must touch the name: readToken alone would skip space, and "a (b)" would become
    // a call.
    if (text.starts_with('(') && readToken(text, "(")) {
        // The function is looked up once, at reading. Its arguments are evaluated on each call and
        // passed as a single array.
        return [&function = findFunction(name), arguments = readList(text, ")")](const Scope& scope) {
            return function(arguments(scope), scope);
        };
    }
    return [name](const Scope& scope) {
        const Value* value = scope.find(name);
        return value ? *value : Value();
    };
}

Expression readAtom(std::string_view& text) {
    if (readToken(text, "[")) return readList(text, "]");
    if (readToken(text, "(")) {
        Expression inside = readExpression(text);
        expect(text, ")");
        return inside;
    }
    // The readToken calls above have skipped any leading space even though they failed, so text[0]
    // is the first character of the value. A text ends at the next quote of its own kind and knows
    // no escapes, so '"' is a text of one double quote.
    if (text.starts_with('"') || text.starts_with('\'')) {
        const size_t end = text.find(text[0], 1);
        if (end == std::string_view::npos) throw std::invalid_argument("a text has no closing quote");
        const std::string literal(text.substr(1, end - 1));
        text.remove_prefix(end + 1);
        return constant(literal);
    }
    if (text.empty() || (!std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '.')) return readNamed(text);
    double number = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return constant(number);
}

Value elementOf(const Value& whole, const Value& key) {
    if (whole.is_object()) return whole.value(toText(key), Value());
    if (!whole.is_array()) return {};
    const double index = toNumber(key);
    // An index outside the list gives null, as does NaN, which fails both comparisons. A fraction
    // is cut off: 1.9 picks element 1.
    return index >= 0 && index < static_cast<double>(whole.size()) ? whole[static_cast<size_t>(index)] : Value();
}

Expression readUnary(std::string_view& text) {
    // The operand is read by readUnary again, so element access binds tighter than a prefix: -a.b
    // negates the b of a.
    if (readToken(text, "-")) return [e = readUnary(text)](const Scope& scope) { return Value(-toNumber(e(scope))); };
    if (readToken(text, "!")) return [e = readUnary(text)](const Scope& scope) { return Value(!isTrue(e(scope))); };
    Expression result = readAtom(text);
    while (text.starts_with('[') || text.starts_with('.')) {
        const bool bracket = text[0] == '[';
        text.remove_prefix(1);
        const Expression key = bracket ? readExpression(text) : constant(readName(text));
        if (bracket) expect(text, "]");
        result = [result, key](const Scope& scope) { return elementOf(result(scope), key(scope)); };
    }
    return result;
}

Value apply(std::string_view sign, const Value& left, const Value& right) {
    if (sign == "==") return left == right;
    if (sign == "!=") return left != right;
    // One text on either side makes + a join. As signs of a level group from the left, 1 + 2 +
    // "px" adds the numbers first.
    if (sign == "+" && (left.is_string() || right.is_string())) return toText(left) + toText(right);
    const double a = toNumber(left), b = toNumber(right);
    switch (sign[0]) {
        case '<': return sign.size() == 2 ? a <= b : a < b;
        case '>': return sign.size() == 2 ? a >= b : a > b;
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        // What remains is %, whose result takes the sign of the left side: -5 % 3 is -2.
        default: return std::fmod(a, b);
    }
}

Expression combine(std::string_view sign, const Expression& left, const Expression& right) {
    return [=](const Scope& scope) {
        Value first = left(scope);
        if (sign == "??") return first.is_null() ? right(scope) : first;
        if (sign == "||") return isTrue(first) ? first : right(scope);
        if (sign == "&&") return isTrue(first) ? right(scope) : Value(false);
        return apply(sign, first, right(scope));
    };
}

Expression readBinary(std::string_view& text, size_t level) {
    // Within a level the first match wins, so <= must stand before <, or "a <= b" would be read as
    // < with a stray = after it.
    static const std::array<std::vector<std::string_view>, 6> kLoosestFirst = {
        {{"??"}, {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};
    if (level == kLoosestFirst.size()) return readUnary(text);
    const auto& signs = kLoosestFirst[level];
    Expression result = readBinary(text, level + 1);
    while (true) {
        const auto sign = std::ranges::find_if(signs, [&](std::string_view token) { return readToken(text, token); });
        if (sign == signs.end()) return result;
        // The right side is read one level tighter and the loop folds to the left, so 10 - 4 - 3
        // is (10 - 4) - 3 = 3.
        result = combine(*sign, result, readBinary(text, level + 1));
    }
}

}  // namespace

bool readToken(std::string_view& text, std::string_view token) {
    skipSpace(text);
    if (!text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

std::string readName(std::string_view& text) {
    skipSpace(text);
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    std::string name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

Expression readExpression(std::string_view& text) {
    Expression condition = readBinary(text, 0);
    if (!readToken(text, "?")) return condition;
    const Expression yes = readExpression(text);
    expect(text, ":");
    // Both branches are read by readExpression, so a ? 1 : b ? 2 : 3 nests to the right. Only the
    // chosen one is evaluated.
    return [condition, yes, no = readExpression(text)](const Scope& scope) {
        return (isTrue(condition(scope)) ? yes : no)(scope);
    };
}

}  // namespace bake
