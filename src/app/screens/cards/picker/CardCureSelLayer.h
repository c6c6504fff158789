#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

class MessageBoxLayer;

/// Picks a wounded card for a cure slot, from a strip of plates that show each cure's price and time. The strip
/// scrolls sideways; its cells are columns that the layout sizes, and the plates grow evenly with them.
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
    /// A cell of the strip is a column, of as many plates as its height holds.
    int cardsPerRow() const override { return rows_; }
    engine::Size cellSize() const override;
    engine::Vec2 tileCenter(int place) const override;
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

private:
    /// How many plates a column holds, by what a tile with its plate shows at the column's size.
    void fitColumn();
    /// The column's scale over its size at the least height.
    float grow() const;
    void cureCardSelResponse(const PlayerCard& card);
    void showRootPanel();

    int cureIndex_;
    CallBack cardSelCallBack_;
    engine::Weak<engine::Node> rootPanel_;
    MessageBoxLayer& msgBox_;
    float stripHeight_ = 0;
    engine::Size cell_;
    /// How far what a tile shows reaches above and below the place that it is given.
    float reachAbove_ = 0;
    float reachBelow_ = 0;
    int rows_ = 1;
};

}  // namespace game
