#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/Target.h"
#include "wire/MsgType.h"

namespace playtest {

/// What is left of a script's line. Each call takes the next argument, and throws `Failure` if it is not of that kind.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    bool startsWithNumber() const;

    /// Up to the next space outside double quotes.
    std::string_view word();
    double number();
    int integer();
    /// A word, or the inside of a quoted one.
    std::string text();
    Target target();
    /// A key of the catalogue, such as DIR_REQ.
    game::MsgId messageKey();
    /// All that is left, which may be nothing.
    std::string_view rest();

private:
    std::string_view rest_;
};

/// Where the first of the `characters` stands outside double quotes, or the text's size.
size_t findUnquoted(std::string_view text, std::string_view characters);
/// The inside of a text in double quotes, with \n, \" and \\ resolved; nothing for any other text.
std::optional<std::string> unquote(std::string_view text);
/// The opposite of `unquote`.
std::string quote(std::string_view text);

}  // namespace playtest
