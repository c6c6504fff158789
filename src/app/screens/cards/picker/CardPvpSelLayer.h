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
    bool isCardOnTeam(int groupId) const;
    /// Whether another card of the group than that one is a member.
    bool isCardAlreadyOnTeam(int groupId, Wid wid) const;

    TEAM_SIZE cardTeamSize_;
};

}  // namespace game
