/*
 * Turns a slot number into screen positions from two tables, one for floating numbers and one for
 * hit effects.
 */
#include "app/screens/battle/cards/SlotPlaces.h"

#include <array>

#include "engine/scene/Layer.h"

namespace game {
namespace {

struct Places {
    std::array<float, kSlotsPerSide> x;
    float aboveBottom;
    float belowTop;

    engine::Vec2 of(int slot) const {
        if (slot <= kSlotsPerSide) return {x.at(slot - 1), aboveBottom};
        // The upper row counts backwards: slot 7 reads x[5] and slot 12 reads x[0]. Slots outside
        // 1 to 12 make at() throw.
        return {x.at(2 * kSlotsPerSide - slot), engine::screenSize().height - belowTop};
    }
};

constexpr Places kSlotPlaces{{11, 115, 220, 325, 431, 536}, 40, 300};
constexpr Places kHitPlaces{{56, 150, 265, 370, 476, 581}, 200, 200};

}  // namespace

engine::Vec2 slotPlace(int slot) {
    return kSlotPlaces.of(slot);
}

engine::Vec2 hitPlace(int slot) {
    return kHitPlaces.of(slot);
}

}  // namespace game
