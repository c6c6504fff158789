#pragma once

#include "engine/base/Geometry.h"

namespace game {

/// Slots 1 to 6 are the player's row, left to right; 7 to 12 are the other side's, right to left.
inline constexpr int kSlotsPerSide = 6;

/// Where a card's floating numbers start, on the screen.
engine::Vec2 slotPlace(int slot);
/// Where the hit effects on a card play, on the screen.
engine::Vec2 hitPlace(int slot);

}  // namespace game
