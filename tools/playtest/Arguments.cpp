/*
 * Takes a line apart word by word and converts the words on demand. An Arguments object holds the
 * unread rest, trimmed at both ends, and each reader takes its word off the front, so calls must
 * follow the order of the arguments. findUnquoted keeps a quoted stretch in one word, and input
 * that does not fit ends in a Failure. The words are views into the caller's text, which must
 * outlive them.
 */
#include "playtest/Arguments.h"

#include <utility>

#include "engine/base/Text.h"
#include "playtest/Failure.h"
#include "wire/Catalogue.h"

namespace playtest {

namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

bool Arguments::startsWithNumber() const {
    // Reads from a copy, so the word stays in place for the next call.
    return !empty() && engine::parseNumber(Arguments(*this).word());
}

std::string_view Arguments::word() {
    if (empty()) throw Failure("an argument is missing");
    // Quotation marks stay on the word: say "a b" 3 splits into say, "a b" and 3. As the rest has
    // no leading space, the word is never empty.
    const std::string_view word = rest_.substr(0, findUnquoted(rest_, kSpaces));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

double Arguments::number() {
    const std::string_view spelt = word();
    if (const auto value = engine::parseNumber(spelt)) return *value;
    throw Failure("{} is not a number", spelt);
}

int Arguments::integer() {
    const std::string_view spelt = word();
    // The range check rejects 3000000000, which the cast alone would turn into another number.
    if (const auto value = engine::parseInteger(spelt); value && std::in_range<int>(*value)) {
        return static_cast<int>(*value);
    }
    throw Failure("{} is not a whole number", spelt);
}

std::string Arguments::text() {
    const std::string_view spelt = word();
    // A word that is not quoted is taken as it stands, backslashes included.
    return unquote(spelt).value_or(std::string(spelt));
}

Target Arguments::target() {
    return Target(word());
}

game::MsgId Arguments::messageKey() {
    const std::string_view key = word();
    const auto id = game::msgTypeOf(key);
    // A known name without a prototype is refused as well.
    if (!id || !game::msgPrototype(*id)) throw Failure("{} is not a message of the catalogue", key);
    return *id;
}

std::string_view Arguments::rest() {
    return std::exchange(rest_, {});
}

// Gives the position of the first of these characters outside quotation marks, or the text's
// length if there is none.
size_t findUnquoted(std::string_view text, std::string_view characters) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (quoted && text[i] == '\\') {
            // Skips the escaped character, so \" does not end a quotation; outside one a backslash
            // has no special meaning.
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && characters.find(text[i]) != std::string_view::npos) {
            return i;
        }
    }
    if (quoted) throw Failure("a quotation is not closed");
    return text.size();
}

std::optional<std::string> unquote(std::string_view text) {
    // The length check keeps a single mark from serving as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string inside;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const bool escaped = text[i] == '\\';
        if (escaped) ++i;
        // Only \n has a meaning of its own; any other escaped character stands for itself.
        inside += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    return inside;
}

// The reverse of unquote, which gives the same text back. A line break becomes \n, so the result
// stays on one line.
std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
        quoted += c == '\n' ? 'n' : c;
    }
    return quoted + '"';
}

}  // namespace playtest
