#pragma once

#include "app/data/cards/PlayerCard.h"
#include "app/screens/battle/cards/BaseRoleLayer.h"

namespace game {

/// A card of the player's team, in the lower row.
class PlayerLayer : public BaseRoleLayer {
public:
    PlayerLayer(std::string_view layoutPath, const CardPtr& card, Seat seat);

    /// Marks the card as raised or lowered by the scouting; the team lights up in the order of its positions, from 1.
    void addSpyBuff(int spy, int position);

private:
    static const SideValues kValues;
};

}  // namespace game
