#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/scene/content/Expression.h"
#include "engine/scene/content/Track.h"

namespace engine {

/// What one widget or bone does in a timeline or movement.
struct Motion {
    /// From a ready-made motion's name, or an object of tracks and timing. Throws ContentError.
    static Motion parse(const nlohmann::json& source, const Variables& variables);

    double end() const { return delay + length; }

    std::vector<Track> tracks;
    double delay = 0;
    double length = 0;
    /// Repeats on its own clock, with the delay as a head start.
    bool cycles = false;
};

}  // namespace engine
