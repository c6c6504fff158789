#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/Scope.h"

namespace bake {

/// A text with {{...}} tags, parsed once. See docs/content/art.md.
class Template {
public:
    /// `file` and `firstLine` say where the text stands, for errors.
    Template(std::string_view text, const std::string& file, int firstLine = 1);

    std::string expand(const Scope& scope) const;

    using Piece = std::function<void(Scope&, std::string& output)>;

private:
    Piece body_;
};

/// Expands every text inside a value. A text that is one tag and nothing else gives the tag's value, of whatever type.
Value expandValue(const Value& value, const Scope& scope, const std::string& file, int line);

}  // namespace bake
