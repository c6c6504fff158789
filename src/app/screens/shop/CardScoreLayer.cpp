/*
 * Turns taps on a board of offers into exchange and refresh requests, and redraws the board from
 * what the shop reports. Entering subscribes to the shop's event, onEntered sends the query, and
 * each event runs setCards, which rebuilds the slots from shop_.cards(). A tap on a tile only
 * records a choice; the two buttons check their conditions and ask for confirmation before a
 * request goes out. Neither button handler alters the score or the offers itself, so the board
 * stays as it is until the next event.
 */
#include "app/screens/shop/CardScoreLayer.h"

#include <fmt/format.h>

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "db/CardTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 5;
constexpr int kConfirmZ = 100;
constexpr int kStarPlaces = 5;

// Centres the visible stars in the row. With 3 stars the middle is place 2, so they stand at -1, 0
// and 1 star widths from it; with 4 it is 2.5, giving -1.5 to 1.5. The division must stay in
// floating point or even counts would sit off centre.
void showStars(Node& row, int stars) {
    for (int place = 1; place <= kStarPlaces; ++place) {
        Node& star = row.get(fmt::format("star_{}", place));
        const float fromMiddle = static_cast<float>(place) - static_cast<float>(stars + 1) / 2;
        star.setVisible(place <= stars).setX(row.size().width / 2 + fromMiddle * star.size().width);
    }
}

}  // namespace

CardScoreLayer::CardScoreLayer()
    : AnimatedLayer("Json/CardScoreLayer/cardScoreLayer.json", HubState::CLEAR),
      shop_(net()),
      toast_(addAt<MessageBoxLayer>(kToastZ)),
      confirmBox_(addAt<ConfirmBoxLayer>(kConfirmZ)) {
    // The box is built once with the screen and reused by both buttons, so it has to start hidden.
    confirmBox_.hideConfirmBoxLayer();
    showScore();
    get("exchangeBtn").onTap([this] { exchangeCard(); });
    get("refreshBtn").onTap([this] { refreshCard(); });
    // The text table is read from 1 up to and including its size, and the layout must have a
    // content_ label for every line.
    for (int line = 1; line <= CARD_SCORE_EXPLAIN.size(); ++line) {
        label(fmt::format("content_{}", line)).setText(CARD_SCORE_EXPLAIN[line]);
    }
}

void CardScoreLayer::onEnter() {
    AnimatedLayer::onEnter();
    whileEntered(shop_.addEventListener(CardScoreManager::eventName, [this] { setCards(); }));
}

void CardScoreLayer::onEntered() {
    shop_.queryReq();
}

Node& CardScoreLayer::slot(int number) {
    return get(fmt::format("Container/card_{}", number));
}

void CardScoreLayer::showScore() {
    label("scoreNum").setText(mainPlayer().getCardScore());
}

void CardScoreLayer::setCards() {
    // The choice is a position, not a card, so it is dropped before the offers are redrawn. A kept
    // choice of 3 would mean whatever card now stands third.
    selCurCard(kNoChoice);
    showScore();
    for (int number = 1; number <= CardScoreManager::kOfferCount; ++number) {
        // With 4 offers, slots 1 to 4 are filled from indexes 0 to 3 and the rest are hidden.
        const bool hasOffer = number <= std::ssize(shop_.cards());
        slot(number).setVisible(hasOffer);
        if (hasOffer) showOffer(number, shop_.cards()[number - 1]);
    }
}

void CardScoreLayer::showOffer(int number, const CardScoreManager::Offer& offer) {
    const db::CardDef& kind = *offer.card;
    Node& tile = slot(number);
    tile.image("name").setTexture(Common::getCardNameIconById(kind.id, Common::CardNameSize::Title));
    tile.image("card").setTexture(Common::getSmallIconPathById(kind.icon));
    tile.image("border").setTexture(Common::getSmallIconBorderByQuality(kind.quality));
    tile.label("score").setText(offer.price);
    showStars(tile.get("starPanel"), kind.star);
    tile.get("mask").setVisible(offer.bought);
    // The flag is copied into the handler, so a tap does not reach back into an offer list that
    // may have changed. A bought card ignores taps and can't become the choice.
    tile.onTap([this, number, bought = offer.bought] {
        if (!bought) selCurCard(number);
    });
}

// Passing kNoChoice clears every mark, since no slot has the number 0.
void CardScoreLayer::selCurCard(int number) {
    choice_ = number;
    for (int each = 1; each <= CardScoreManager::kOfferCount; ++each) {
        slot(each).get("choose").setVisible(each == number);
    }
}

void CardScoreLayer::exchangeCard() {
    // This test must come first, because with no choice the index below would be -1.
    if (choice_ == kNoChoice) return toast_.showText(MESSAGE_TIPS::NOT_CHOOSE);
    const CardManager& bag = mainPlayer().getCardManager();
    if (bag.getMaxSlot() >= bag.getMaxGridNum()) return toast_.showText(MESSAGE_TIPS::CARD_NOT_CONTAIN_MORE);
    const CardScoreManager::Offer& offer = shop_.cards().at(choice_ - 1);
    if (const auto refusal = mainPlayer().record().refusalToPay(PlayerRecord::kCardScore, offer.price))
        return toast_.showText(*refusal);

    // The card's id is copied when the box opens, so confirming asks for the card named in the
    // text even if the offers change meanwhile.
    confirmBox_.showConfirmMessageBox(formatText(MESSAGE_TIPS::EXCHANGE_CONFIRM, offer.price, offer.card->name),
                                      [this, cardId = offer.card->id] { shop_.exchangeCardReq(cardId); });
}

void CardScoreLayer::refreshCard() {
    const int level = CardScoreManager::refreshVipLevel();
    if (mainPlayer().getVip() < level) return toast_.showText(formatText(MESSAGE_TIPS::VIP_NOT_ENOUGH, level));
    confirmBox_.showConfirmMessageBox(formatText(MESSAGE_TIPS::REFRESH_CARD, CardScoreManager::refreshCost()),
                                      [this] { shop_.refreshReq(); });
}

}  // namespace game
