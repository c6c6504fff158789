#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Flattens a list row and, after the delay, springs it open.
inline void springOpen(engine::Node& row, double delay) {
    using namespace engine::act;
    row.setScaleY(0).runSequence({engine::act::delay(delay), scaleTo(0.09, 1, 1.3f), scaleTo(0.06, 1, 0.8f),
                                  scaleTo(0.06, 1, 1.2f), scaleTo(0.06, 1, 1)});
}

}  // namespace game
