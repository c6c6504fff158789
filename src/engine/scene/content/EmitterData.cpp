/*
 * Reads a particle description from JSON and puts a usual value in place of most fields left out.
 * Leftover fields are rejected once all known ones are taken, and only then are the image and the
 * life range checked.
 */
#include "engine/scene/content/EmitterData.h"

#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

// Accepts one colour or a list. An empty list is refused, so a parsed emitter has at least one
// colour to pick.
std::vector<Color> toColors(const Json& source) {
    std::vector<Color> colors;
    for (const Json& color : oneOrMany(source)) colors.push_back(toColor(color));
    if (colors.empty()) throw ContentError("the list is empty");
    return colors;
}

}  // namespace

EmitterData EmitterData::parse(const Json& source) {
    Fields fields(source, {});
    // Reads a pair as low and high; without a usual value, a missing pair gives 0 to 0.
    const auto range = [&](std::string_view key, Vec2 usual = {}) {
        const Vec2 ends = fields.pair(key).value_or(usual);
        return Range{ends.x, ends.y};
    };

    EmitterData data;
    data.image = fields.text("image").value_or("");
    data.blend = fields.blend().value_or(Blend::Normal);
    data.burst = fields.integer("burst").value_or(0);
    data.rate = fields.number("rate").value_or(0);
    data.duration = fields.seconds("duration");
    data.prewarm = fields.flag("prewarm").value_or(false);
    data.area = fields.size("area").value_or(Size{});
    data.radius = range("radius");
    data.life = range("life", {1, 1});
    data.angle = range("angle", {0, 360});
    data.speed = range("speed");
    data.size = range("size", {16, 16});
    data.rotation = range("rotation");
    data.spin = range("spin");
    data.gravity = fields.pair("gravity").value_or(Vec2{});
    data.drag = fields.number("drag").value_or(0);
    data.endScale = fields.number("endScale").value_or(1);
    data.colors = fields.read("color", toColors).value_or(std::vector{Color::white()});
    data.endColor = fields.color("endColor");
    data.fadeIn = fields.number("fadeIn").value_or(0);
    // A file that leaves this out gets 0.5, not the 0 that the struct starts with.
    data.fadeOut = fields.number("fadeOut").value_or(0.5f);
    fields.rejectOthers();

    if (data.image.empty()) throw ContentError("particles need an \"image\"");
    // Equal ends are allowed: 1 to 1 passes, while 0 to 1 and 2 to 1 are refused.
    if (data.life.low <= 0 || data.life.high < data.life.low) throw ContentError("\"life\" must be above 0, low first");
    return data;
}

}  // namespace engine
