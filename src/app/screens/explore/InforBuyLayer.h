#pragma once

#include "app/data/explore/ExploreRules.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/Layout.h"

namespace game {

/// Buys exploration points, or a higher maximum of them, for diamonds.
class InforBuyLayer : public engine::Layout {
public:
    InforBuyLayer();

    /// Shows the dialog with one unit of points.
    void setDefaultState();

private:
    BUY_TYPE curBuyType() const { return kinds_.current() == 0 ? BUY_TYPE::TSVAL : BUY_TYPE::TSMAX; }
    int64_t useDiamondNum() const { return priceOfUnits(curBuyType(), buyTimes_); }
    void changeTimes(int change);
    void setGoodsInfoByTimes();
    void inforBuy();

    TabGroup kinds_;
    int buyTimes_ = 1;
};

}  // namespace game
