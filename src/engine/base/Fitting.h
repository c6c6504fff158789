#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

/// The even scale at which something of its own size lies inside a room, or covers it.
constexpr float scaleInside(Size own, Size room) {
    return std::min(room.width / own.width, room.height / own.height);
}
constexpr float scaleCovering(Size own, Size room) {
    return std::max(room.width / own.width, room.height / own.height);
}

}  // namespace engine
