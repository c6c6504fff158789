#include "app/screens/cards/picker/CardPvpSelLayer.h"

#include <algorithm>

#include "app/data/arena/PvpManager.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/shell/Screen.h"
#include "engine/ui/TableView.h"

namespace game {

CardPvpSelLayer::CardPvpSelLayer(Wid wid, CallBack callBack, TEAM_SIZE cardTeamSize)
    : CardSelLayer(wid, std::move(callBack), {}), cardTeamSize_(cardTeamSize) {}

void CardPvpSelLayer::initUI() {
    CardSelLayer::initUI();
    get("maskLayer").removeFromParent();
}

void CardPvpSelLayer::decorate(CardLayer& tile) {
    const PlayerCard& card = *tile.cardInfo();
    if (showsDetail()) {
        tile.showCardDetailView();
    } else if (card.getWid() != slotWid() && isCardAlreadyOnTeam(card.getGroupId(), card.getWid())) {
        tile.showTeamAlreadyExistIcon();
    } else if (card.getWid() == slotWid() || isCardOnTeam(card.getGroupId())) {
        tile.showAlreadyOnTeamIcon();
    }
}

void CardPvpSelLayer::setCardTouchFunc(CardLayer& tile) {
    const auto pick = [this, card = tile.cardInfo()] {
        if (slotWid() != 0 || !isCardOnTeam(card->getGroupId())) cardSelResponse(card->getWid());
    };
    attachGesture(tile.getTouchLayer(), {.onTap = pick, .mask = &tile.getBlackMask(), .list = tableView()});
}

bool CardPvpSelLayer::isCardOnTeam(int groupId) const {
    const PvpManager& arena = mainPlayer().getPvpManager();
    return cardTeamSize_ == TEAM_SIZE::ATK ? arena.isCardOnPvpAtkTeam(groupId) : arena.isCardOnPvpDefTeam(groupId);
}

bool CardPvpSelLayer::isCardAlreadyOnTeam(int groupId, Wid wid) const {
    const PvpManager& arena = mainPlayer().getPvpManager();
    return std::ranges::any_of(
        cardTeamSize_ == TEAM_SIZE::ATK ? arena.getAtkTeam() : arena.getDefTeam(),
        [&](const CardPtr& member) { return member->getGroupId() == groupId && member->getWid() != wid; });
}

}  // namespace game
