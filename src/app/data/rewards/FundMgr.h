#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/data/Model.h"
#include "db/GiftTables.h"

namespace game {

template <class Def>
struct FundRow {
    const Def* info;
    bool valid = false;  ///< claimable or claimed; it stays so
    bool get = false;    ///< claimed
};

/// The growth fund, and the rewards that all get as more players buy it. Row numbers count from 1.
class FundMgr : public engine::EventSource {
public:
    static constexpr engine::Event<> FUND_QUERY{"FUND_QUERY"};
    static constexpr engine::Event<> FUND_BUY{"FUND_BUY"};
    static constexpr engine::Event<> FUND_REWARD{"FUND_REWARD"};
    static constexpr engine::Event<> FUND_WORLD{"FUND_WORLD"};

    explicit FundMgr(Net& net);

    /// In diamonds.
    static int price();
    const std::vector<FundRow<db::FundRewardDef>>& getFundData() const { return fundData_; }
    const std::vector<FundRow<db::FundWorldRewardDef>>& getWealData() const { return wealData_; }
    bool whetherBuy() const { return isBuy_ == 1; }
    /// How many players of the world have bought the fund.
    int buyNum() const { return buyNum_; }
    /// That number as four digits, from the left; it stops at 9999.
    std::array<std::string, 4> getBuyNumByDigital() const;

    void onFundQuery();
    void onBuyFund();
    void onFundRewardReq(int row);
    void onWealRewardReq(int row);

private:
    void loadAllData();
    void send(int op, int row);
    void onFundRes(const cs::FundRsp& answer);
    void reloadData(const cs::FundRsp& answer);

    Net& net_;
    std::vector<FundRow<db::FundRewardDef>> fundData_;
    std::vector<FundRow<db::FundWorldRewardDef>> wealData_;
    int isBuy_ = 0;
    int buyNum_ = 0;
    engine::Subscription answers_;
};

}  // namespace game
