#include "update/launcher/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace launcher {
namespace {

constexpr int kMaxDepth = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct SyntaxError {};

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Value document() {
        take(kByteOrderMark);
        require(word() == "return");
        Value result = value(0);
        take(";");
        skipBlanks();
        require(rest_.empty());
        return result;
    }

private:
    static void require(bool condition) {
        if (!condition) throw SyntaxError();
    }

    void skipTo(size_t position) { rest_.remove_prefix(std::min(position, rest_.size())); }

    void skipBlanks() {
        for (;; skipTo(rest_.find('\n'))) {
            skipTo(rest_.find_first_not_of(" \t\r\n"));
            if (!rest_.starts_with("--")) return;
        }
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        skipTo(token.size());
        return true;
    }

    char nextCharacter() {
        require(!rest_.empty());
        const char character = rest_.front();
        skipTo(1);
        return character;
    }

    std::string_view word() {
        skipBlanks();
        const auto end = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        const std::string_view found(rest_.begin(), end);
        skipTo(found.size());
        return found;
    }

    Value value(int depth) {
        if (take("{")) return {table(depth + 1)};
        if (take("\"")) return {text('"')};
        if (take("'")) return {text('\'')};
        if (take("true")) return {true};
        if (take("false")) return {false};
        if (take("nil")) return {};
        const auto figure = number<double>(rest_.size());
        require(std::isfinite(figure));
        return {figure};
    }

    template <class Number>
    Number number(size_t maxLength) {
        const std::string_view digits = rest_.substr(0, maxLength);
        Number result{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        require(error == std::errc());
        skipTo(end - digits.data());
        return result;
    }

    std::string text(char quote) {
        std::string result;
        for (char c = nextCharacter(); c != quote; c = nextCharacter()) {
            require(c != '\n');
            result += c == '\\' ? escaped() : c;
        }
        return result;
    }

    char escaped() {
        constexpr std::string_view kLetters = "nrt\\\"'", kMeanings = "\n\r\t\\\"'";
        if (rest_.empty() || kLetters.find(rest_.front()) == kLetters.npos)
            return static_cast<char>(number<uint8_t>(3));
        return kMeanings[kLetters.find(nextCharacter())];
    }

    std::string fieldName() {
        const std::string_view start = rest_;
        const std::string_view name = word();
        if (!name.empty() && take("=")) return std::string(name);
        rest_ = start;
        return {};
    }

    Value::Table table(int depth) {
        require(depth <= kMaxDepth);
        Value::Table result;
        while (!take("}")) {
            result.names.push_back(fieldName());
            result.members.push_back(value(depth));
            require(take(",") || take(";") || rest_.starts_with('}'));
        }
        return result;
    }

    std::string_view rest_;
};

struct Writer {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(auto truthOrNumber) const { return fmt::to_string(truthOrNumber); }

    std::string operator()(const std::string& text) const {
        std::string result = "\"";
        for (const unsigned char c : text) {
            const bool plain = c >= ' ' && c != '"' && c != '\\';
            result += plain ? std::string(1, static_cast<char>(c)) : fmt::format("\\{:03}", c);
        }
        return result + '"';
    }

    std::string operator()(const Value::Table& table) const {
        std::vector<std::string> members;
        for (size_t i = 0; i < table.members.size(); ++i) {
            members.push_back((table.names[i].empty() ? "" : table.names[i] + " = ") + toNotation(table.members[i]));
        }
        return fmt::format("{{{}}}", fmt::join(members, ", "));
    }
};

}  // namespace

// Written out, since clang 14 crashes on this comparison when it is defaulted.
bool Value::Table::operator==(const Table& other) const {
    return names == other.names && members == other.members;
}

const Value& Value::operator[](std::string_view name) const {
    static const Value nil;
    const Table* table = as<Table>();
    if (!table) return nil;
    const auto found = std::ranges::find(table->names, name);
    return found == table->names.end() ? nil : table->members[found - table->names.begin()];
}

std::optional<Value> parseNotation(std::string_view text) {
    try {
        return Parser(text).document();
    } catch (const SyntaxError&) {
        return std::nullopt;
    }
}

std::string toNotation(const Value& value) {
    return std::visit(Writer(), value.content);
}

}  // namespace launcher
