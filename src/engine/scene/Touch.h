#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

/// The finger, in scene coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class TouchClaim {
    Decline,  ///< hears no more of this touch
    Watch,    ///< follows it, and lets it go on to what lies beneath
    Swallow,  ///< follows it, and nothing beneath hears of it
};

struct TouchListener {
    std::function<TouchClaim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The touch was taken away, by a scene change for instance.
    std::function<void(const Touch&)> cancelled;
};

}  // namespace engine
