#pragma once

#include "app/screens/battle/cards/BaseRoleLayer.h"

namespace game {

/// A card of the other side, in the upper row: a monster or an arena defender.
class MonsterLayer : public BaseRoleLayer {
public:
    MonsterLayer(std::string_view layoutPath, std::shared_ptr<MonsterCard> card, Seat seat);

    /// Replaces any boss frame.
    void setPvpMonsterBorder(int quality) { showFrame(quality); }
    void setPvpMonsterGrade(int grade);

private:
    static const SideValues kValues;
};

}  // namespace game
