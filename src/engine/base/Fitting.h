#pragma once

#include <algorithm>
#include <limits>

#include "engine/base/Geometry.h"

namespace engine {

/// The even scale at which something of its own size lies inside a room, or covers it.
constexpr float scaleInside(Size own, Size room) {
    return std::min(room.width / own.width, room.height / own.height);
}
constexpr float scaleCovering(Size own, Size room) {
    return std::max(room.width / own.width, room.height / own.height);
}

/// How a widget of its own shape meets a room: inside it or covering it, kept the gap from each of its edges, never
/// larger than the most scale, and left out where it would be smaller than the least.
struct FitRule {
    bool covers = false;
    float most = std::numeric_limits<float>::infinity();
    float least = 0;
    Size gap{};

    /// The room that the gap leaves, in the same space as the room.
    constexpr Rect within(const Rect& room) const {
        return {{room.origin.x + gap.width, room.origin.y + gap.height},
                {room.size.width - 2 * gap.width, room.size.height - 2 * gap.height}};
    }
    constexpr float scaleIn(Size own, Size room) const {
        const Rect inner = within(Rect{{}, room});
        return std::min(covers ? scaleCovering(own, inner.size) : scaleInside(own, inner.size), most);
    }
    constexpr bool shows(float scale) const { return scale >= least; }
};

}  // namespace engine
