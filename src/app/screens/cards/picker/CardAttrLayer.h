#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

/// All owned cards, to look at: a tap opens a card's detail and the list stays.
class CardAttrLayer : public CardSelLayer {
public:
    CardAttrLayer() = default;

protected:
    void initUI() override;
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;
};

}  // namespace game
