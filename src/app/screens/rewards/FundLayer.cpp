/*
 * Lists the fund's rewards on two pages and lets the player buy the fund and claim from either
 * page. The constructor builds the rows, and entering subscribes to the manager and sends a query,
 * whose answer fills in the buyer count and the claim states. Rows are known by their position:
 * claims send it and states are written by it, so the lists must keep the order of the manager's
 * data.
 */
#include "app/screens/rewards/FundLayer.h"

#include <fmt/format.h>

#include "app/data/login/MainPlayer.h"
#include "app/screens/rewards/RewardWidgets.h"
#include "app/screens/shop/VipPanel.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/DiamondOffer.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace game {

using namespace engine;

namespace {

constexpr ClaimWidgets kClaimWidgets{"getBtn", "none", "yet"};

void addRow(ListView& list, const db::Reward& reward, const std::string& goal, std::function<void(int row)> claim) {
    Node& row = list.addItem();
    // Read after the row is added, so the first row is number 1. This number, not an id from the
    // table, is what the claim sends.
    const int number = list.itemCount();
    row.setTag(number);
    // A reward of another kind keeps the text and picture that the row's layout came with.
    if (reward.kind == db::RewardKind::MONEY) {
        row.label("detail").setText(fmt::format("{}{}", reward.num, MESSAGE_MONEYTYPE[reward.id]));
        row.image("goods").setTexture(formatText("photo/moneyIcon/money%d.png", reward.id));
    }
    row.label("num").setText(goal);
    // The action runs long after this function has returned, so it owns the claim function and a
    // copy of the number.
    row.get("getBtn").onTap([claim = std::move(claim), number] { claim(number); });
}

// Matches rows by index alone, counting from 0. The list must already hold a row for each entry,
// in the same order, which loadAllList provides.
template <class Def>
void showStates(ListView& list, const std::vector<FundRow<Def>>& rows) {
    int index = 0;
    for (const auto& row : rows) showClaimState(*list.item(index++), kClaimWidgets, claimStateOf(row.valid, row.get));
}

}  // namespace

FundLayer::FundLayer()
    : AnimatedLayer("Json/FundLayer/FundLayer.json", HubState::CLEAR),
      fund_(mainPlayer().getFundMgr()),
      curPanel_(layout(), {"fundBtn", "wealBtn"},
                [this](int tab) { chgPanel(tab == 0 ? FundPanel::FUND : FundPanel::WEAL); }) {
    curPanel_.silence();
    image("curVipLv").setTexture(vipBadge(mainPlayer().getVip()));
    get("fundBuy").onTap([this] { onBuyFund(); });
    get("wealBuy").onTap([this] { onBuyFund(); });
    get("rechargeBtn").onTap([] { app().enterMallLayer(); });
    loadAllList();
}

void FundLayer::onEnter() {
    AnimatedLayer::onEnter();
    whileEntered(fund_.addEventListener(FundMgr::FUND_QUERY, [this] { resetGetInfo(); }));
    whileEntered(fund_.addEventListener(FundMgr::FUND_BUY, [this] { buyFundRsp(); }));
    whileEntered(fund_.addEventListener(FundMgr::FUND_REWARD, [this] { getRewardRsp(); }));
    whileEntered(fund_.addEventListener(FundMgr::FUND_WORLD, [this] { getRewardRsp(); }));
    // Sent after the listeners are in place, so that even an immediate answer is heard.
    fund_.onFundQuery();
}

void FundLayer::loadAllList() {
    for (const auto& row : fund_.getFundData()) {
        // Only the first reward of an entry is shown, so each definition must have at least one.
        // Level 20 reads "20級", while the other page shows the bare number of buyers.
        addRow(get<ListView>("FundList"), row.info->rewards[0], formatText("%d級", row.info->lv),
               [this](int number) { fund_.onFundRewardReq(number); });
    }
    for (const auto& row : fund_.getWealData()) {
        addRow(get<ListView>("WealList"), row.info->rewards[0], std::to_string(row.info->buyNum),
               [this](int number) { fund_.onWealRewardReq(number); });
    }
}

void FundLayer::resetGetInfo() {
    label("numTip").setText(formatText(MESSAGE_TIPS::FUND_BUYNUM_TIP, fund_.buyNum()));
    int place = 0;
    // One label per digit, starting at digit_1. The layout must have as many of these labels as
    // the manager returns strings.
    for (const std::string& digit : fund_.getBuyNumByDigital()) label(formatText("digit_%d", ++place)).setText(digit);
    showStates(get<ListView>("FundList"), fund_.getFundData());
    showStates(get<ListView>("WealList"), fund_.getWealData());
}

// The tab group counts from 0 but FundPanel from 1, so the constructor's callback translates
// between them rather than casting.
void FundLayer::chgPanel(FundPanel page) {
    for (const char* name : {"fundTop", "FundList"}) get(name).setVisible(page == FundPanel::FUND);
    for (const char* name : {"wealTop", "WealList"}) get(name).setVisible(page == FundPanel::WEAL);
}

void FundLayer::onBuyFund() {
    if (fund_.whetherBuy()) return runningScene().showMessageBox(MESSAGE_TIPS::BUY_ALREADY);
    // The callback holds the manager and not this layer, so confirming the offer does not depend
    // on the layer still being there.
    offerForDiamonds(*this, FundMgr::price(), formatText(MESSAGE_TIPS::BUY_FUND_TIP, FundMgr::price()),
                     [&fund = fund_] { fund.onBuyFund(); });
}

void FundLayer::buyFundRsp() {
    runningScene().showMessageBox(MESSAGE_TIPS::BUY_SUCC_TIP);
    resetGetInfo();
}

// Answers claims from both pages, since FUND_REWARD and FUND_WORLD both lead here.
void FundLayer::getRewardRsp() {
    runningScene().showMessageBox(MESSAGE_TIPS::GET_SUCCESS);
    resetGetInfo();
}

}  // namespace game
