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
    /// Whether a member of the team is of the group.
    bool isCardOnTeam(int groupId) const;
    /// Whether a member of the team other than the card `wid` is of the group.
    bool isCardAlreadyOnTeam(int groupId, Wid wid) const;

    TEAM_SIZE cardTeamSize_;
};

}  // namespace game
