#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace launcher {

/// A value in the notation of the update list: nil, a truth value, a number, a text or a braced table.
struct Value {
    struct Table {
        /// The name of each member; empty for those that have none.
        std::vector<std::string> names;
        std::vector<Value> members;

        bool operator==(const Table&) const;
    };

    std::variant<std::monostate, bool, double, std::string, Table> content;

    template <class T>
    const T* as() const {
        return std::get_if<T>(&content);
    }
    bool isNil() const { return content.index() == 0; }
    /// Nil when this is no table or has no such field.
    const Value& operator[](std::string_view name) const;
    bool operator==(const Value&) const = default;
};

/// Reads the word "return" and one value. Nothing for any other text, and for tables nested unreasonably deep.
std::optional<Value> parseNotation(std::string_view text);
/// One line that `parseNotation` reads back, without the "return".
std::string toNotation(const Value& value);

}  // namespace launcher
