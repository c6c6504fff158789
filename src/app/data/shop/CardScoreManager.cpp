/*
 * Holds the current offers of the card-score shop. Query, refresh and exchange share one request
 * message, and a successful answer to any of them replaces the whole list before the event is
 * raised.
 */
#include "app/data/shop/CardScoreManager.h"

#include <algorithm>

#include "app/data/Rows.h"
#include "app/net/Net.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "proto/shop.pb.h"
#include "wire/MsgType.h"

namespace game {
namespace {

constexpr int kRefreshVipKey = 40;
constexpr int kRefreshCostKey = 41;

}  // namespace

CardScoreManager::CardScoreManager(Net& net)
    : net_(net), answers_(net.addEvent(MSG_TYPE::SCORE_SHOP_RSP, this, &CardScoreManager::onScoreCardRsp)) {}

int CardScoreManager::refreshVipLevel() {
    return db::constant(kRefreshVipKey);
}

int CardScoreManager::refreshCost() {
    return db::constant(kRefreshCostKey);
}

void CardScoreManager::queryReq() {
    send(cs::ScoreShopReq::QUERY);
}

void CardScoreManager::refreshReq() {
    send(cs::ScoreShopReq::REFRESH);
}

void CardScoreManager::exchangeCardReq(int cardId) {
    send(cs::ScoreShopReq::BUY, cardId);
}

// A query and a refresh leave the card id at 0.
void CardScoreManager::send(int op, int cardId) {
    auto request = getMsgInfo(MSG_TYPE::SCORE_SHOP_REQ);
    request.set_msgtype(op);
    request.set_caridid(cardId);
    net_.send(MSG_TYPE::SCORE_SHOP_REQ, request);
}

void CardScoreManager::onScoreCardRsp(const cs::ScoreShopRsp& answer) {
    // A failed answer keeps the old offers and raises no event.
    if (answer.succ() != 0) return;
    cards_.clear();
    for (int i = 0; i < std::min(answer.infos_size(), kOfferCount); ++i) {
        const cs::ScoreShopInfo& info = answer.infos(i);
        // A card without a table row is skipped, which keeps `Offer::card` non-null; the list can
        // thus be shorter than `kOfferCount`.
        const db::CardDef* card = reportedRow(db::cardDef, info.cardid());
        if (card) cards_.push_back({card, info.bought() != 0, info.price()});
    }
    dispatchEvent(eventName);
}

}  // namespace game
