/*
 * Converts JSON values to the text, number or truth value that expressions need, throwing where a
 * value has no sensible form.
 */
#include "bake/Scope.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {

std::string toText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) {
        const auto number = value.get<double>();
        if (!std::isfinite(number)) throw std::invalid_argument("a number is infinite or undefined");
        // Adding 0.0 turns a negative zero into a plain one, so -0.0001 is written without a minus
        // sign.
        return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0);
    }
    if (value.is_boolean()) return value.dump();
    throw std::invalid_argument("cannot write " + value.dump() + " as a text");
}

double toNumber(const Value& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_number()) throw std::invalid_argument(value.dump() + " is not a number");
    return value.get<double>();
}

bool isTrue(const Value& value) {
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    // Null and empty lists or objects are false. A text is true unless empty, even "0".
    return value.is_primitive() && !value.is_null() ? toNumber(value) != 0 : !value.empty();
}

}  // namespace bake
