#pragma once

#include "app/data/cards/PlayerCard.h"
#include "app/screens/arena/PvpPanel.h"

namespace game {

/// The arena's home: the player's record and badge, and the attack and defence teams.
class PvpMainLayer : public PvpPanel {
public:
    PvpMainLayer();

private:
    void onEnter() override;
    void requestData() override;

    void addTierEffects();
    void fillRecord();
    void selectTeam(bool attack);
    void drawShownTeam();
    void openPicker(Wid wid);
    void searchEnemy();

    bool showsAttack_ = true;
};

}  // namespace game
