/*
 * Turns the JSON values of one object into typed engine values, evaluating strings as arithmetic
 * where a number is due. The getters go through take, which marks a key as used; rejectOthers then
 * faults a key that was not asked for, so it must come after the last getter. An absent key gives
 * an empty optional, and a wrong value throws ContentError. The JSON object is held by reference
 * and must outlive the Fields unchanged.
 */
#include "engine/scene/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Layer.h"
#include "engine/scene/content/Palette.h"

namespace engine {

double toNumber(const Json& value, const Variables& variables) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return evaluate(value.get_ref<const std::string&>(), variables);
    throw ContentError(fmt::format("{} is not a number", value.dump()));
}

Vec2 toPair(const Json& value, const Variables& variables) {
    if (!value.is_array()) {
        const double both = toNumber(value, variables);
        return {both, both};
    }
    if (value.size() != 2) throw ContentError(fmt::format("{} is not a pair", value.dump()));
    return {toNumber(value[0], variables), toNumber(value[1], variables)};
}

Color toColor(const Json& value) {
    if (!value.is_string()) throw ContentError(fmt::format("{} is not a colour", value.dump()));
    return parseColor(value.get_ref<const std::string&>());
}

void throwUnknown(std::string_view kind, std::string_view name) {
    throw ContentError(fmt::format("unknown {} \"{}\"", kind, name));
}

Fields::Fields(const Json& object, const Variables& variables) : object_(object), variables_(variables) {
    // take and others fetch the underlying map by reference, which the JSON library allows only
    // for an object, so this check has to come first.
    if (!object.is_object()) throw ContentError(fmt::format("{} is not an object", object.dump()));
    taken_.reserve(object.size());
}

const Json* Fields::take(std::string_view key) {
    const auto& entries = object_.get_ref<const Json::object_t&>();
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    // The value's address marks the key. A key may be taken twice, as in anchor; the repeated
    // entry changes nothing, since others only looks whether the address occurs.
    taken_.push_back(&found->second);
    return &found->second;
}

Json Fields::others() const {
    Json rest = Json::object();
    for (const auto& [key, value] : object_.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(taken_, &value) == taken_.end()) rest[key] = value;
    }
    return rest;
}

void Fields::rejectOthers() const {
    // The map is sorted by key, so the fault names the first key by spelling, not by its place in
    // the file.
    if (const Json rest = others(); !rest.empty()) throwUnknown("key", rest.begin().key());
}

std::optional<bool> Fields::flag(std::string_view key) {
    return read(key, [](const Json& value) { return value.get<bool>(); });
}

std::optional<float> Fields::number(std::string_view key) {
    return read(key, [this](const Json& value) { return static_cast<float>(toNumber(value, variables_)); });
}

std::optional<double> Fields::seconds(std::string_view key) {
    return read(key, [this](const Json& value) {
        const double time = toNumber(value, variables_);
        if (time < 0) throw ContentError("a time cannot be negative");
        return time;
    });
}

std::optional<int> Fields::integer(std::string_view key) {
    return read(key, [this](const Json& value) { return static_cast<int>(std::lround(toNumber(value, variables_))); });
}

std::optional<std::string> Fields::text(std::string_view key) {
    // 12 and "12" read alike. A boolean, list or null throws inside read, which adds the key to
    // the message.
    return read(key, [](const Json& value) { return value.is_number() ? value.dump() : value.get<std::string>(); });
}

std::optional<Vec2> Fields::pair(std::string_view key) {
    return read(key, [this](const Json& value) { return toPair(value, variables_); });
}

std::optional<Size> Fields::size(std::string_view key) {
    return read(key, [this](const Json& value) {
        // The names are tested before toPair, which would evaluate them as arithmetic. "fill"
        // gives the parent size that setParentSize last left.
        if (value.is_string() && value == "fill") return variables_.parent;
        if (value.is_string() && value == "screen") return screenSize();
        const Vec2 extent = toPair(value, variables_);
        return Size(extent.x, extent.y);
    });
}

std::optional<Vec2> Fields::anchor(std::string_view key) {
    const Json* value = take(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) return pair(key);
    using namespace anchor;
    return choice<Vec2>(key, {{"center", kCenter},
                              {"left", kLeft},
                              {"right", kRight},
                              {"top", kTop},
                              {"bottom", kBottom},
                              {"topLeft", kTopLeft},
                              {"topRight", kTopRight},
                              {"bottomLeft", kBottomLeft},
                              {"bottomRight", kBottomRight}});
}

std::optional<Insets> Fields::insets(std::string_view key) {
    return read(key, [this](const Json& value) {
        if (value.is_array() && value.size() == 4) {
            const auto border = [&](size_t index) { return static_cast<float>(toNumber(value[index], variables_)); };
            return Insets{border(0), border(1), border(2), border(3)};
        }
        const Vec2 border = toPair(value, variables_);
        // Two numbers serve opposite sides: [10, 4] gives 10 left and right, 4 top and bottom.
        return Insets{border.x, border.y, border.x, border.y};
    });
}

std::optional<Color> Fields::color(std::string_view key) {
    return read(key, toColor);
}

std::optional<Blend> Fields::blend() {
    return choice<Blend>("blend", {{"add", Blend::Additive}, {"normal", Blend::Normal}});
}

std::optional<std::pair<bool, bool>> Fields::flip() {
    return choice<std::pair<bool, bool>>(
        "flip", {{"", {false, false}}, {"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
}

// Scales the copy's column and row, counted from 0, by "step". With "center", half the last column
// and row is taken off first, so that the grid lies about the origin: index 0 of 5 copies in 3
// columns goes from (0, 0) to (-1, -0.5), which a step of [80, 60] turns into (-80, -30).
Vec2 Fields::repeatOffset() {
    const Vec2 step = pair("step").value_or(Vec2{});
    Vec2 place(variables_.column(), variables_.row());
    if (flag("center").value_or(false)) {
        Variables last = variables_;
        last.index = last.count - 1;
        // A grid with fewer copies than columns is centred on the columns it fills: 2 copies in 3
        // columns give 1, not 2.
        const int lastColumn = last.columns > 0 ? std::min(last.columns, last.count) - 1 : last.index;
        place = place - Vec2(lastColumn, last.row()) * 0.5f;
    }
    return {place.x * step.x, place.y * step.y};
}

}  // namespace engine
