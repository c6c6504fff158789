#pragma once

#include "app/data/rewards/FundMgr.h"
#include "app/shell/AnimatedLayer.h"
#include "app/shell/widgets/TabGroup.h"

namespace game {

enum class FundPanel { FUND = 1, WEAL = 2 };

/// The growth fund's two pages: the buyer's rewards by level, and everybody's by the number of buyers.
class FundLayer : public AnimatedLayer {
public:
    FundLayer();

protected:
    void onEnter() override;

private:
    void loadAllList();
    void resetGetInfo();
    void chgPanel(FundPanel page);
    void onBuyFund();
    void buyFundRsp();
    void getRewardRsp();

    FundMgr& fund_;
    TabGroup curPanel_;
};

}  // namespace game
