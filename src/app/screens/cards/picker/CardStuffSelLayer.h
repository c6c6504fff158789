#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

/// Picks the cards that a strengthening uses up: the player ticks them in order and confirms.
class CardStuffSelLayer : public CardSelLayer {
public:
    static constexpr size_t kMaxStuff = 20;

    using CallBack = std::function<void(const std::vector<Wid>& stuffWids)>;

    /// `startButton` is what the tutorial lights after the confirmation.
    CardStuffSelLayer(Wid targetWid, CallBack addResCallBack, std::vector<Wid> chosen, GuideEntry startButton = {});

protected:
    void onEntered() override;
    void initUI() override;
    void addBackKeyPadEvent() override;
    bool isListed(const PlayerCard& card) const override;
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

private:
    bool isCardSel(Wid wid) const;
    void addCardToResList(Wid wid);
    void removeCardFromResList(Wid wid) { std::erase(stuffWids_, wid); }
    /// Ticks the card, or unticks it.
    void stuffSelResponse(Wid wid);
    void showOrder(CardLayer& tile) const;
    void confirm();
    void guideEnsureResponse(Wid guideHelpSelCardWid);
    CardLayer* getNonCardSlotById(int cardId);

    Wid targetWid_;
    CallBack addResCallBack_;
    std::vector<Wid> stuffWids_;
};

}  // namespace game
