/*
 * Adds to the grid what a picker with a result needs: team marks, a tap that reports the card to
 * the owner, and the tutorial's way through the same choice. Taps and guide steps meet in
 * cardSelResponse, and closeWith lets just the first of them report. Without a team index, the
 * team checks and the lesson are skipped.
 */
#include "app/screens/cards/picker/CardSelLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

CardManager& cards() {
    return mainPlayer().getCardManager();
}

}  // namespace

CardSelLayer::CardSelLayer(Wid wid, CallBack callBack, std::optional<int> teamIndex, GuideEntry ownerStep)
    : CardGrid(wid), callBack_(std::move(callBack)), teamIndex_(teamIndex), ownerStep_(std::move(ownerStep)) {}

void CardSelLayer::decorate(CardLayer& tile) {
    const PlayerCard& card = *tile.cardInfo();
    tile.showTeamIndexIcon();
    if (isCardAlreadyOnTeam(card)) tile.showTeamAlreadyExistIcon();
    // A filled slot marks only its own card; an empty one, with slotWid() 0, marks each card that
    // is on some team.
    if (teamIndex_ && (slotWid() != 0 ? card.getWid() == slotWid() : card.getTeamIndex() > 0)) {
        tile.showAlreadyOnTeamIcon();
    }
    CardGrid::decorate(tile);
}

void CardSelLayer::setCardTouchFunc(CardLayer& tile) {
    const CardPtr& card = tile.cardInfo();
    // Such a tile gets no gesture at all, so neither a tap nor a hold does anything.
    if (isCardAlreadyOnTeam(*card)) return;
    // The lambda copies the pointer behind the reference, so it does not depend on the tile's own.
    attachGesture(tile.getTouchLayer(), {.onTap = [this, card] { cardSelResponse(card->getWid()); },
                                         .detailOnHold = card,
                                         .mask = &tile.getBlackMask(),
                                         .list = tableView()});
}

bool CardSelLayer::isCardAlreadyOnTeam(const PlayerCard& card) const {
    return teamIndex_ && cards().isGroupOnTeam(*teamIndex_, card, slotWid());
}

void CardSelLayer::cardSelResponse(Wid pkgWid) {
    closeWith([&] { callBack_({.teamWid = slotWid(), .pkgWid = pkgWid}); });
}

void CardSelLayer::closeWith(const Callback& report) {
    // Two tiles, or a tap and a guide step, may answer before the layer is gone; the second is
    // ignored.
    if (std::exchange(isClosed_, true)) return;
    // Runs before the removal, because the report still uses members of this layer.
    report();
    removeFromParent();
}

void CardSelLayer::onEntered() {
    if (!teamIndex_) return;
    const auto lesson = guideManager().slotPickLesson();
    if (!lesson) return;
    // A card id of 0 means that the lesson names its best card, which is found by identity and not
    // by id.
    CardLayer* tile = lesson->cardId != 0
                          ? getCardSlotById(lesson->cardId)
                          : revealCard([&](const PlayerCard& card) { return &card == lesson->best.get(); });
    guideSelOneCard(lesson->firstStep, tile, lesson->endsOnToolbar ? toolBarEntry() : ownerStep_);
}

void CardSelLayer::guideSelOneCard(int step, CardLayer* tile, GuideEntry next) {
    // Null means the list lacks the lesson's card, so the lesson cannot go on.
    if (!tile) return abandonGuide();
    guideManager().guideByStep(step, {pickEntry(*tile), std::move(next)});
}

GuideEntry CardSelLayer::pickEntry(CardLayer& tile) {
    // Captures the id and not the tile, which ends when its row scrolls away.
    return {&tile.get("_roleIcon"), ifAlive([this, wid = tile.cardInfo()->getWid()] { cardSelResponse(wid); })};
}

void CardSelLayer::abandonGuide() {
    // Goes round closeWith, so the owner gets no result.
    removeFromParent();
    app().enterMainLayer();
}

}  // namespace game
