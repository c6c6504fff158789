#pragma once

#include "app/data/shop/MonthCardData.h"
#include "app/shell/BaseLayer.h"

namespace game {

class MessageBoxLayer;

/// The month card: its days left and daily rewards, with a button to buy it or to claim today's.
class MonthCardLayer : public BaseLayer {
public:
    MonthCardLayer();

protected:
    void onEnter() override;

private:
    void updateValidDay();
    void updatePanelData();
    void updateButtonState();
    void setMonthFlagIconValid(bool owned);
    void onUpdate(MonthCardOp answered);

    MonthCardData& card_;
    MessageBoxLayer& toast_;
};

}  // namespace game
