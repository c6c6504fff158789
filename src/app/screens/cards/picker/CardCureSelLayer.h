#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

class MessageBoxLayer;

/// Picks a wounded card for a cure slot, from a strip of plates that show each cure's price and time. The strip
/// scrolls sideways; each of its cells holds one card, and grows evenly with the strip as the layout fits it.
class CardCureSelLayer : public CardSelLayer {
public:
    /// It stands this far above the scene's origin, where it puts itself.
    static constexpr float kRaise = 50;

    using CallBack = std::function<void(int index, Wid wid)>;

    /// The callback gets `cureIndex` back with the card. `rootPanel` is shown again when the picker closes.
    CardCureSelLayer(int cureIndex, CallBack cardSelCallBack, engine::Node& rootPanel);

protected:
    void onEntered() override;
    void initUI() override;
    void addBackKeyPadEvent() override;
    bool isListed(const PlayerCard& card) const override;
    /// A cell of the strip holds one card.
    int cardsPerRow() const override { return 1; }
    engine::Size cellSize() const override;
    engine::Vec2 tileCenter(int place) const override;
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

private:
    void cureCardSelResponse(const PlayerCard& card);
    void showRootPanel();

    int cureIndex_;
    CallBack cardSelCallBack_;
    engine::Weak<engine::Node> rootPanel_;
    MessageBoxLayer& msgBox_;
    engine::Size cell_;
};

}  // namespace game
