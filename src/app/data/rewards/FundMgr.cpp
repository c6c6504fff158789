/*
 * Holds the state of the fund and marks which rows of its two reward tables are open or claimed.
 * The rows are built once, in the constructor, and answers only set flags on them. Requests all
 * leave through send and change nothing here. A good answer, whatever its operation, goes through
 * reloadData first, and then the event of that operation is told, so listeners see the new state.
 */
#include "app/data/rewards/FundMgr.h"

#include <algorithm>

#include "app/net/Net.h"
#include "db/EconomyTables.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "proto/rewards.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPriceKey = 68;
constexpr int kMostBuyersShown = 9999;

template <class Def>
void openRows(std::vector<FundRow<Def>>& rows, const google::protobuf::RepeatedField<int32_t>& numbers, bool claimed) {
    for (const int number : numbers) {
        // Row numbers count from 1, so row 1 is index 0. A number outside the table is logged and
        // skipped, and the rest of the list still counts.
        if (number < 1 || number > std::ssize(rows)) {
            logLine("FUND_RSP names row {}, which its table lacks", number);
            continue;
        }
        rows[number - 1].valid = true;
        rows[number - 1].get = claimed;
    }
}

}  // namespace

FundMgr::FundMgr(Net& net) : net_(net), answers_(net.addEvent(MSG_TYPE::FUND_RSP, this, &FundMgr::onFundRes)) {
    loadAllData();
}

void FundMgr::loadAllData() {
    // The rows keep the table's order, which the row numbers in requests and answers rely on.
    for (const auto& row : db::fundRewardDef) fundData_.push_back({&row});
    for (const auto& row : db::fundWorldRewardDef) wealData_.push_back({&row});
}

int FundMgr::price() {
    return db::constant(kPriceKey);
}

std::array<std::string, 4> FundMgr::getBuyNumByDigital() const {
    // The cap keeps the text at four characters for the substr calls: 37 gives 0, 0, 3, 7.
    const std::string digits = formatText("%04d", std::min(buyNum_, kMostBuyersShown));
    return {digits.substr(0, 1), digits.substr(1, 1), digits.substr(2, 1), digits.substr(3, 1)};
}

void FundMgr::onFundQuery() {
    send(cs::FundReq::QUERY, 0);
}

void FundMgr::onBuyFund() {
    send(cs::FundReq::BUY, 0);
}

void FundMgr::onFundRewardReq(int row) {
    send(cs::FundReq::REWARD, row);
}

void FundMgr::onWealRewardReq(int row) {
    send(cs::FundReq::WORLD, row);
}

void FundMgr::send(int op, int row) {
    auto request = getMsgInfo(MSG_TYPE::FUND_REQ);
    request.set_msgtype(op);
    request.set_id(row);
    net_.send(MSG_TYPE::FUND_REQ, request);
}

void FundMgr::onFundRes(const cs::FundRsp& answer) {
    if (!cs::FundReq::FundOp_IsValid(answer.msgtype())) return;
    if (answer.succ() != 0) {
        logLine("FUND_RSP failed with code {}", answer.succ());
        return;
    }
    reloadData(answer);
    // The events must stand in the order of the wire numbers, starting with QUERY at index 0. A
    // new operation needs its event here, or at throws.
    static constexpr std::array kEvents{FUND_QUERY, FUND_BUY, FUND_REWARD, FUND_WORLD};
    dispatchEvent(kEvents.at(answer.msgtype() - cs::FundReq::QUERY));
}

void FundMgr::reloadData(const cs::FundRsp& answer) {
    isBuy_ = answer.bought();
    buyNum_ = answer.world_bought();
    // The claimed rows come second in each pair, so a row named in both lists ends up claimed.
    openRows(fundData_, answer.reward(), false);
    openRows(fundData_, answer.reward_already(), true);
    openRows(wealData_, answer.world_reward(), false);
    openRows(wealData_, answer.world_reward_already(), true);
}

}  // namespace game
