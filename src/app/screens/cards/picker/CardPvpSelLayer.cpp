/*
 * Adapts the picker to arena teams, whose members come from the PvpManager and not from a team
 * index. The chosen side, attack or defence, decides which team the marks and the refusal of a tap
 * are checked against. An accepted tap reports and closes through the base class.
 */
#include "app/screens/cards/picker/CardPvpSelLayer.h"

#include "app/data/Model.h"
#include "app/data/arena/PvpManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/shell/Globals.h"
#include "engine/ui/TableView.h"

namespace game {
namespace {

const PvpManager& arena() {
    return mainPlayer().getPvpManager();
}

PvpManager::Side sideOf(CardPvpSelLayer::TEAM_SIZE team) {
    return team == CardPvpSelLayer::TEAM_SIZE::ATK ? PvpManager::Side::ATTACK : PvpManager::Side::DEFENCE;
}

}  // namespace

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

bool CardPvpSelLayer::isCardOnTeam(int groupId) const {
    return cardTeamSize_ == TEAM_SIZE::ATK ? arena().isCardOnPvpAtkTeam(groupId) : arena().isCardOnPvpDefTeam(groupId);
}

bool CardPvpSelLayer::isCardAlreadyOnTeam(int groupId, Wid wid) const {
    return arena().holdsGroup(sideOf(cardTeamSize_), groupId, wid);
}

void CardPvpSelLayer::setCardTouchFunc(CardLayer& tile) {
    const auto pick = [this, card = tile.cardInfo(), side = sideOf(cardTeamSize_)] {
        // Asked at the tap and not when the tile is made, so a refused tile still shows its mask
        // but does nothing.
        if (!arena().isGroupOnTeam(side, *card, slotWid())) cardSelResponse(card->getWid());
    };
    attachGesture(tile.getTouchLayer(), {.onTap = pick, .mask = &tile.getBlackMask(), .list = tableView()});
}

}  // namespace game
