/*
 * Builds a Motion from a ready-made name, an object that extends one through "use", or an object
 * of tracks and timing. The first two are resolved to the third by calling parse again. Each
 * property present then becomes a track of keys in order of time, and the latest key sets the
 * motion's length. Expressions are evaluated here with the caller's variables, so a motion must be
 * parsed again when those change.
 */
#include "engine/scene/content/Motion.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

constexpr double kDefaultTime = 0.3;

// This order is also the order of the tracks, in which Puppet::pose applies them. Position must
// precede offset, scale zoom, and opacity fade, since the second of each pair builds on the value
// that the first has just set on the node.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"position", Property::Position}, {"offset", Property::Offset},     {"scale", Property::Scale},
    {"zoom", Property::Zoom},         {"rotation", Property::Rotation}, {"opacity", Property::Opacity},
    {"fade", Property::Fade},         {"color", Property::Color},       {"visible", Property::Visible}};

// Strings such as "-H" stay expressions until readValue evaluates them for the caller. A motion
// without a "time" lasts kDefaultTime.
constexpr std::string_view kReadyMade = R"({
    "slideInTop":     {"offset": [[0, "H"], [0, 0]], "ease": "out"},
    "slideInBottom":  {"offset": [[0, "-H"], [0, 0]], "ease": "out"},
    "slideInLeft":    {"offset": [["-W", 0], [0, 0]], "ease": "out"},
    "slideInRight":   {"offset": [["W", 0], [0, 0]], "ease": "out"},
    "slideOutTop":    {"offset": [[0, 0], [0, "H"]], "ease": "in"},
    "slideOutBottom": {"offset": [[0, 0], [0, "-H"]], "ease": "in"},
    "slideOutLeft":   {"offset": [[0, 0], ["-W", 0]], "ease": "in"},
    "slideOutRight":  {"offset": [[0, 0], ["W", 0]], "ease": "in"},
    "popIn":          {"zoom": [0.6, 1], "fade": [0, 1], "ease": "backOut"},
    "popOut":         {"zoom": [1, 0.6], "fade": [1, 0], "ease": "backIn"},
    "fadeIn":         {"fade": [0, 1]},
    "fadeOut":        {"fade": [1, 0]},
    "riseIn":         {"offset": [[0, -40], [0, 0]], "fade": [0, 1], "ease": "out"},
    "pulse":          {"zoom": [1, 1.08, 1], "time": 1, "ease": "inOut"},
    "bob":            {"offset": [[0, 0], [0, 10], [0, 0]], "time": 1.4, "ease": "inOut"},
    "glow":           {"fade": [1, 0.35, 1], "time": 1.4, "ease": "inOut"},
    "spin":           {"rotation": [0, 360], "time": 6}
})";

const Json& readyMade(const std::string& name) {
    static const Json motions = Json::parse(kReadyMade);
    const auto found = motions.find(name);
    if (found == motions.end()) throwUnknown("motion", name);
    return *found;
}

Track::Value readValue(Property property, const Json& source, const Variables& variables) {
    const auto real = [](auto number) { return static_cast<float>(number); };
    switch (property) {
        case Property::Position:
        case Property::Offset:
            // toPair would take a lone number for both axes. That suits a scale, but an offset of
            // [0, 10] without its outer list would then pass as two keys, (0, 0) and (10, 10).
            if (!source.is_array()) throw ContentError("each value must be [x, y]");
            [[fallthrough]];
        case Property::Scale:
        case Property::Zoom: {
            const Vec2 pair = toPair(source, variables);
            return {pair.x, pair.y};
        }
        case Property::Color: {
            const Color color = toColor(source);
            return {real(color.r), real(color.g), real(color.b), real(color.a)};
        }
        case Property::Visible: return {real(source.get<bool>())};
        default: return {real(toNumber(source, variables))};
    }
}

/// A key's name is its second and perhaps an easing: "0.2 out".
Track::Key readTimedKey(std::string_view name, Track::Value value, Ease ease) {
    // "0.2 out" splits at 3 into the time 0.2 and the easing "out"; without a space the whole name
    // is the time and the track's easing holds.
    const size_t space = name.find(' ');
    const auto time = parseNumber(name.substr(0, space));
    if (!time || *time < 0) throwUnknown("time", name);
    return {*time, value, space == name.npos ? ease : parseEase(name.substr(space + 1))};
}

Track readTrack(Property property, const Json& source, double time, Ease ease, const Variables& variables) {
    Track track{property};
    if (property == Property::Visible) ease = Ease::Step;
    if (source.is_object()) {
        for (const auto& [name, value] : source.get_ref<const Json::object_t&>()) {
            track.keys.push_back(readTimedKey(name, readValue(property, value, variables), ease));
        }
        // JSON keys come sorted as text, which puts "10" before "2". Keys of equal time, such as
        // "1" and "1.0", keep their text order.
        std::ranges::stable_sort(track.keys, {}, &Track::Key::time);
    } else {
        const auto values = oneOrMany(source);
        for (size_t i = 0; i < values.size(); ++i) {
            // Spreads the values evenly over the time: three values in 1.4 seconds fall at 0, 0.7
            // and 1.4. The first is set to 0 apart, because a single value would divide 0 by 0.
            const double share = i == 0 ? 0 : static_cast<double>(i) / static_cast<double>(values.size() - 1);
            track.keys.push_back({time * share, readValue(property, values[i], variables), ease});
        }
    }
    // Motion::parse reads the last key of each track, so an empty one may not leave here.
    if (track.keys.empty()) throw ContentError("a track needs a value");
    return track;
}

}  // namespace

Motion Motion::parse(const Json& source, const Variables& variables) {
    if (source.is_string()) return parse(readyMade(source.get<std::string>()), variables);
    if (source.contains("use")) {
        Json own = source;
        // "use" is removed from the copy, or update would put it back and parse would call itself
        // without end. The object's own keys win whole: {"use": "popIn", "time": 0.5} keeps the
        // zoom, fade and easing and changes only the time.
        Json merged = readyMade(extract(own, "use").get<std::string>());
        merged.update(own);
        return parse(merged, variables);
    }

    Fields fields(source, variables);
    Motion motion;
    // Copies of a repeat start one after another: a delay of 0.5 and a stagger of 0.1 give index 2
    // a delay of 0.7.
    motion.delay = fields.seconds("delay").value_or(0) + fields.seconds("stagger").value_or(0) * variables.index;
    motion.cycles = fields.flag("cycle").value_or(false);
    const double time = fields.seconds("time").value_or(kDefaultTime);
    const Ease ease = parseEase(fields.text("ease").value_or("linear"));
    for (const auto& entry : kProperties) {
        auto track = fields.read(
            entry.first, [&](const Json& keys) { return readTrack(entry.second, keys, time, ease, variables); });
        if (!track) continue;
        motion.length = std::max(motion.length, track->keys.back().time);
        motion.tracks.push_back(std::move(*track));
    }
    fields.rejectOthers();
    return motion;
}

}  // namespace engine
