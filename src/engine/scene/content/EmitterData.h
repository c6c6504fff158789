/*
 * Holds the settings of a particle emitter as plain values, which parse() fills from JSON with
 * defaults of its own.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

/// What a particle file says. See docs/content/animations.md.
struct EmitterData {
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Throws ContentError.
    static EmitterData parse(const nlohmann::json& source);

    std::string image;
    Blend blend = Blend::Normal;
    int burst = 0;
    float rate = 0;
    // Empty when the file gives none, which differs from a duration of 0.
    std::optional<double> duration;
    bool prewarm = false;
    Size area;
    Range radius, life, angle, speed, size, rotation, spin;
    Vec2 gravity;
    float drag = 0;
    float endScale = 1;
    // Not empty after parse(), though it is in a default-made value.
    std::vector<Color> colors;
    std::optional<Color> endColor;
    float fadeIn = 0;
    float fadeOut = 0;
};

}  // namespace engine
