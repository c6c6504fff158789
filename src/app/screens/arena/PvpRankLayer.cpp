/*
 * Fills up to twenty prepared rows from the ranking and opens a team detail for the tapped one. A
 * tap keeps a copy of the row's entry and asks for that player's team. The event that answers
 * hands over only cards, so the detail takes its name, rank and wins from the kept entry.
 */
#include "app/screens/arena/PvpRankLayer.h"

#include "app/data/arena/PvpManager.h"
#include "app/data/login/ReconnectManager.h"
#include "app/screens/arena/PvpLayer.h"
#include "app/screens/arena/PvpWidgets.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "db/CardTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kRows = 20;
constexpr int kPodiumRanks = 3;

void drawPortrait(Node& root, std::string_view frame, int cardId, int level) {
    const db::CardDef* card = db::cardDef.require(cardId);
    // For a card id without a definition the portrait keeps what it had, its level included.
    if (!card) return;
    root.image("Icon").setTexture(Common::getSmallIconPathById(card->icon));
    root.image(frame).setTexture(Common::getSmallIconBorderByQuality(card->quality));
    root.label("LvFNT").setText(level);
}

}  // namespace

PvpRankLayer::PvpRankLayer() : PvpListPanel("Json/Pvp/RankUI.json", "Json/Pvp/RankCell.json", kRows) {}

void PvpRankLayer::onEnter() {
    whileEntered(pvp().addEventListener(PVP_EVENT::UPDATE_RANKLIST, [this] { fillRows(); }));
    whileEntered(pvp().addEventListener(PVP_EVENT::VIEW_TEAM,
                                        [this](const std::vector<ViewedCard>& cards) { showDetail(cards); }));
    requestData();
}

void PvpRankLayer::requestData() {
    requestUntilAnswered(&PvpManager::reqRankInfo);
}

void PvpRankLayer::fillRows() {
    reconnectManager().stopCustomReconnect();
    const std::vector<RankEntry>& rankInfo = pvp().getRankInfo();
    auto entry = rankInfo.begin();
    // Rows and entries advance together. With 12 entries the first 12 rows are filled and the
    // other 8 hidden, and entries past the twentieth are not drawn.
    for (Node* row : rows()) {
        row->setVisible(entry != rankInfo.end());
        // The iterator is read and moved only for a row just made visible, so it is not read at
        // the end of the list.
        if (row->isVisible()) fillRow(*row, *entry++);
    }
}

void PvpRankLayer::fillRow(Node& row, const RankEntry& entry) {
    // Ranks 1 to 3 have a numbered plate, so their number label is hidden. Rank 4 gets the plain
    // plate and shows its number.
    const bool onPodium = entry.rank >= 1 && entry.rank <= kPodiumRanks;
    row.image("bg").setTexture(onPodium ? formatText("Pvp/RankRes/bg_%d.png", entry.rank) : "Pvp/RankRes/bg_plain.png");
    row.label("RankFNT").setText(entry.rank).setVisible(!onPodium);
    drawPortrait(row, "IconFrame", entry.cardId, entry.lv);
    row.image("medalPic").setTexture(tierBadge(entry.pvpLv));
    row.label("roleName").setForeignText(entry.name);
    // The handler holds its own copy of the entry, since a reference into the manager's list could
    // dangle once the list is filled anew.
    row.onTap([this, entry] {
        curDetail_ = entry;
        pvp().reqTeamCardView(entry.rank);
    });
}

void PvpRankLayer::showDetail(const std::vector<ViewedCard>& cards) {
    // With no row tapped yet there is no entry to head the detail, so the cards are ignored.
    if (!curDetail_) return;
    Layout& detail = arenaLayer().addAt<Layout>(PvpLayer::kDetailZ, "Json/Pvp/RankDetail.json");
    // Each answer builds a new detail, and a tap on it takes it out of the tree.
    detail.onTap([&detail] { detail.removeFromParent(); });

    int number = 0;
    int totalLv = 0;
    for (const ViewedCard& card : cards) {
        // The number is raised before use because slot names start at 1. Three cards show Slot_1
        // to Slot_3, and levels 10, 12 and 15 add up to 37.
        Node& slot = teamSlot(detail, ++number).show();
        drawPortrait(slot, "border", card.id, card.lv);
        if (const db::CardDef* def = db::cardDef.require(card.id)) drawStars(slot, def->star);
        totalLv += card.lv;
    }

    drawPortrait(detail.get("Head"), "IconFrame", curDetail_->cardId, curDetail_->lv);
    detail.label("Name").setForeignText(curDetail_->name);
    detail.label("Rank").setText(curDetail_->rank);
    detail.label("Win").setText(curDetail_->win);
    detail.label("TotalLv").setText(totalLv);
}

}  // namespace game
