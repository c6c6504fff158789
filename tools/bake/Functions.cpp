/*
 * Holds the functions that template expressions can call, looked up by name in one table. An entry
 * gets its arguments as a single JSON array together with the caller's scope, which just the
 * lookups in source data need. Arguments are read through checked access, so a call with too few
 * of them throws instead of reading past the end.
 */
#include "bake/Functions.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <numbers>

#include "bake/Sources.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace bake {
namespace {

// The sine and cosine entries multiply by this, so expressions give angles in degrees: sin of 30
// is 0.5.
constexpr double kDegree = std::numbers::pi / 180;

Function unary(double (*function)(double)) {
    return [function](const Value& a, const Scope&) { return function(toNumber(a.at(0))); };
}

// Works from left to right over one or more arguments, so pow of 2, 3, 2 is 8 squared, 64, and not
// 2 to the 9th.
Function folding(double (*function)(double, double)) {
    return [function](const Value& a, const Scope&) {
        double result = toNumber(a.at(0));
        for (size_t i = 1; i < a.size(); ++i) result = function(result, toNumber(a[i]));
        return result;
    };
}

int channel(const std::string& colour, int index) {
    // A short colour doubles its digit, which is the same as multiplying by 17: index 1 of #f80 is
    // 8, giving 136, or 0x88.
    if (colour.size() == 4 && colour[0] == '#') return 17 * std::stoi(colour.substr(1 + index, 1), nullptr, 16);
    if (colour.size() != 7 || colour[0] != '#') throw std::invalid_argument(colour + " is not a colour");
    return std::stoi(colour.substr(1 + 2 * index, 2), nullptr, 16);
}

Value mix(const Value& from, const Value& to, const Value& share) {
    std::string result = "#";
    for (int i = 0; i < 3; ++i) {
        // The share is clamped so that a channel stays within two hex digits. Halfway from #000 to
        // #fff is 127.5, which rounds to 128 and gives #808080.
        const double blend =
            std::lerp(channel(toText(from), i), channel(toText(to), i), std::clamp(toNumber(share), 0.0, 1.0));
        result += fmt::format("{:02x}", std::lround(blend));
    }
    return result;
}

Value scatter(const Value& seeds, const Scope&) {
    uint64_t state = 0;
    for (const Value& seed : seeds) {
        // The comma ends each seed, so that 1, 23 and 12, 3 give different states. Equal seeds
        // give the same number again; seeds pass through toText, so differences past the third
        // decimal are lost.
        for (const unsigned char c : toText(seed) + ",") state = engine::Random(state + c).next();
    }
    return engine::Random(state).real();
}

Value rowOf(const Value& a, const Scope& scope) {
    for (const Value& row : scope.sources().table(toText(a.at(0)))) {
        // The first match wins, and the comparison respects types: the text "1" does not match the
        // number 1. Without a match the result is null.
        if (row.at(Sources::kKeyColumn) == a.at(1)) return row;
    }
    return {};
}

}  // namespace

const Function& findFunction(const std::string& name) {
    using A = const Value&;
    using S = const Scope&;
    static const std::map<std::string, Function> kFunctions = {
        {"min", folding([](double a, double b) { return std::min(a, b); })},
        {"max", folding([](double a, double b) { return std::max(a, b); })},
        {"pow", folding([](double a, double b) { return std::pow(a, b); })},
        {"abs", unary([](double x) { return std::abs(x); })},
        {"floor", unary([](double x) { return std::floor(x); })},
        {"round", unary([](double x) { return std::round(x); })},
        {"sqrt", unary([](double x) { return std::sqrt(x); })},
        {"sin", unary([](double x) { return std::sin(x * kDegree); })},
        {"cos", unary([](double x) { return std::cos(x * kDegree); })},
        {"rand", scatter},
        {"len", [](A a, S) { return a.at(0).is_array() ? a[0].size() : engine::decodeUtf8(toText(a[0])).size(); }},
        {"char",
         [](A a, S) {
             // Counts in code points, not bytes. An index equal to the length gives an empty text,
             // a larger one throws.
             return engine::encodeUtf8(engine::decodeUtf8(toText(a.at(0))).substr(a.at(1).get<size_t>(), 1));
         }},
        {"pad", [](A a, S) { return fmt::format("{:0{}}", a.at(0).get<int>(), a.at(1).get<int>()); }},
        {"mix", [](A a, S) { return mix(a.at(0), a.at(1), a.at(2)); }},
        {"lighten", [](A a, S) { return mix(a.at(0), "#fff", a.at(1)); }},
        {"darken", [](A a, S) { return mix(a.at(0), "#000", a.at(1)); }},
        {"data", [](A a, S scope) { return scope.sources().json("art/" + toText(a.at(0))); }},
        {"row", rowOf},
    };
    const auto entry = kFunctions.find(name);
    if (entry == kFunctions.end()) throw std::invalid_argument("there is no function " + name);
    return entry->second;
}

}  // namespace bake
