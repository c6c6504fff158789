#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/scene/content/Json.h"

namespace engine {

/// A number, or an expression in a string.
double toNumber(const Json& value, const Variables& variables);
/// [x, y], or one number for both.
Vec2 toPair(const Json& value, const Variables& variables);
Color toColor(const Json& value);

[[noreturn]] void throwUnknown(std::string_view kind, std::string_view name);

/// Reads the keys of one object and knows which were never asked for. A wrong value throws ContentError.
class Fields {
public:
    Fields(const Json& object, const Variables& variables);

    const Variables& variables() const { return variables_; }
    /// Changes what w and h stand for, and gives what they stood for before.
    Size setParentSize(Size size) { return std::exchange(variables_.parent, size); }
    /// Null when the key is absent.
    const Json* take(std::string_view key);
    /// The keys that were not taken, with their values.
    Json others() const;
    /// Throws for the first key that was not taken.
    void rejectOthers() const;

    /// The key's value as `convert` sees it.
    template <class Convert>
    auto read(std::string_view key, Convert convert) -> std::optional<decltype(convert(std::declval<const Json&>()))> {
        const Json* value = take(key);
        if (!value) return std::nullopt;
        return within(key, [&] { return convert(*value); });
    }

    std::optional<bool> flag(std::string_view key);
    std::optional<float> number(std::string_view key);
    std::optional<double> seconds(std::string_view key);
    std::optional<int> integer(std::string_view key);
    /// A string, or a number written out.
    std::optional<std::string> text(std::string_view key);
    std::optional<Vec2> pair(std::string_view key);
    /// A pair, "fill" or "screen".
    std::optional<Size> size(std::string_view key);
    /// A pair, or a name such as "topLeft".
    std::optional<Vec2> anchor(std::string_view key);
    /// One border, [x, y] or [left, top, right, bottom].
    std::optional<Insets> insets(std::string_view key);
    std::optional<Color> color(std::string_view key);
    std::optional<Blend> blend();
    /// Whether "flip" names the x and the y axis.
    std::optional<std::pair<bool, bool>> flip();
    /// How far "step" and "center" move this copy of a repeat.
    Vec2 repeatOffset();

    template <class T>
    std::optional<T> choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> options) {
        const auto name = text(key);
        if (!name) return std::nullopt;
        for (const auto& [optionName, option] : options) {
            if (optionName == *name) return option;
        }
        throwUnknown(key, *name);
    }

private:
    const Json& object_;
    Variables variables_;
    std::vector<const Json*> taken_;
};

}  // namespace engine
