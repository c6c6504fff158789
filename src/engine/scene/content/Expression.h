#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// A fault in a hand-written layout, armature or particle file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the names in an expression stand for.
struct Variables {
    Size parent;
    int index = 0;
    int count = 1;
    /// 0 for a repeat that is no grid: then both the column and the row are the index.
    int columns = 0;

    int column() const { return columns > 0 ? index % columns : index; }
    int row() const { return columns > 0 ? index / columns : index; }
};

/// The value of arithmetic such as "w/2 + col*80". Throws ContentError.
double evaluate(std::string_view expression, const Variables& variables);

/// Whether the text is an expression that evaluate reads, whatever its value.
bool isExpression(std::string_view text);
/// Whether the text is an expression of two terms or more outside brackets, such as "100+20", which only brackets keep
/// whole where it is pasted into another. Names of files, "baitian/1", and texts are not.
bool isArithmetic(std::string_view text);

}  // namespace engine
