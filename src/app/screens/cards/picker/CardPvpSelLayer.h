#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

/// Picks a card for a slot of an arena team. Only an empty slot refuses a character that the team has.
class CardPvpSelLayer : public CardSelLayer {
public:
    enum class TEAM_SIZE { ATK, DEF };

    CardPvpSelLayer(Wid wid, CallBack callBack, TEAM_SIZE cardTeamSize);

protected:
    void initUI() override;
    bool hasLeaveCell() const override { return true; }
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

private:
    TEAM_SIZE cardTeamSize_;
};

}  // namespace game
