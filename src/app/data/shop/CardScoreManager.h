#pragma once

#include <vector>

#include "app/data/Model.h"

namespace db {
struct CardDef;
}

namespace game {

/// The offers of the card-score shop, for the length of one visit.
class CardScoreManager : public engine::EventSource {
public:
    static constexpr int kOfferCount = 6;
    /// The offers were replaced.
    static constexpr engine::Event<> eventName{"SCORE_EXCHANGE"};

    struct Offer {
        const db::CardDef* card;  ///< never null
        bool bought;
        int64_t price;
    };

    explicit CardScoreManager(Net& net);

    /// At most `kOfferCount`; none until the first answer.
    const std::vector<Offer>& cards() const { return cards_; }
    static int refreshVipLevel();
    /// In diamonds.
    static int refreshCost();

    void queryReq();
    void refreshReq();
    void exchangeCardReq(int cardId);

private:
    void send(int op, int cardId = 0);
    void onScoreCardRsp(const cs::ScoreShopRsp& answer);

    Net& net_;
    std::vector<Offer> cards_;
    engine::Subscription answers_;
};

}  // namespace game
