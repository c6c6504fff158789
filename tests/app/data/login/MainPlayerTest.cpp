/*
 * Checks how the logged-in player takes in server messages: base info, names and titles, camp
 * answers, role details and tips. Each test pushes a message and then reads the player, its
 * managers or the events it raised. Two rules recur: a full message replaces what was there
 * instead of adding to it, and the player is updated before listeners hear of it. Prices and the
 * free recruit are judged from the same stored record.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "engine/base/Subscription.h"
#include "proto/hub.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::SizeIs;

using MainPlayerTest = LoggedInTest;

TEST_F(MainPlayerTest, ARoleChangeReplacesEveryValue) {
    const auto& updates = watch(player(), EVENT_CODE::UPDATEROLE);
    // Each stock is given its own kind number as its value, so a field mapped to the wrong kind
    // shows at once: Wood is kind 11 and holds 11. Kinds outside the listed ranges must give
    // nothing, even 24, 26 and 30, whose numbers occur as values here.
    setBaseInfo(R"(Lvl: 30 Gold: 1 Shuijing: 2 RMB: 3 QCure: 7 JjcGlory: 10 Wood: 11 Iron: 12 Cloth: 13 Rock: 14
                   XuanIron: 15 Silk: 16 QiRock: 17 XLReel: 18 XLReelGao: 19 QReel: 20 TSVal: 21 QuickFightItem: 24
                   CardEvolveItemA: 26 CardEvolveItemE: 30 DayInfo { AddTiliMoneyCount: 2 AddTiliRMBCount: 3 })");
    for (int kind = 0; kind <= 30; ++kind) {
        const bool listed = (kind >= 1 && kind <= 3) || kind == 7 || (kind >= 10 && kind <= 21);
        EXPECT_EQ(player().getMaterialNumById(kind), listed ? std::optional<int64_t>(kind) : std::nullopt);
    }
    EXPECT_THAT(player().getAllStuffInfo(), ElementsAre(11, 12, 13, 14, 15, 16, 17));
    EXPECT_EQ(player().getEvolveCoinByQuality(1), 26);
    EXPECT_EQ(player().getEvolveCoinByQuality(5), 30);
    EXPECT_EQ(player().getEvolveCoinByQuality(6), 0);
    EXPECT_EQ(player().getDiamondBuyTiliCount(), 3);

    // Fields left out of the new message drop to zero instead of keeping their old values. Only
    // the limits stay, as level 9999 has no row to take them from, so they remain those of level
    // 30.
    setBaseInfo("Lvl: 9999");
    EXPECT_EQ(player().getGoldNum(), 0);
    EXPECT_EQ(player().getGoldBuyTiliCount(), 0);
    EXPECT_EQ(player().getMaxExp(), db::rolelvlDef.find(30)->maxExp) << "a level without a row keeps the limits";
    EXPECT_THAT(updates, SizeIs(2));
}

TEST_F(MainPlayerTest, AnAcceptedNameAndThenTitleBecomeThePlayersWhateverIsOnScreen) {
    const int title = player().getPlayerTitle();
    // Here 0 means accepted and 2 does not. An accepted answer changes only what it carries: a
    // title of 0 keeps the old title, and a missing name keeps the old name.
    push(MSG_TYPE::NAME_CHG_RES, "Succ: 2 Name: '張飛' Title: 0");
    EXPECT_EQ(player().getName(), "Liu");
    push(MSG_TYPE::NAME_CHG_RES, "Succ: 0 Name: '張飛' Title: 0");
    EXPECT_EQ(player().getName(), "張飛");
    EXPECT_EQ(player().getPlayerTitle(), title);
    push(MSG_TYPE::NAME_CHG_RES, "Succ: 0 Title: 4");
    EXPECT_EQ(player().getName(), "張飛");
    EXPECT_EQ(player().getPlayerTitle(), 4);
}

TEST_F(MainPlayerTest, TheScreensHearOfANameOnceItIsThePlayersAndOfEachCampAnswer) {
    std::vector<std::pair<std::string, std::string>> heard;  // the name then, and the refusal
    const Subscription names = player().addEventListener(MainPlayer::kNameAnswer, [&](const NameAnswer& answer) {
        // Reads the name inside the listener, so the test fails if the event is raised before the
        // accepted name is stored.
        heard.emplace_back(player().getName(), answer.isAccepted ? "accepted" : std::string(answer.refusal));
    });
    const auto& camps = watch(player(), MainPlayer::kCampAnswer);
    push(MSG_TYPE::NAME_CHG_RES, "Succ: -1 Name: '張飛'");
    push(MSG_TYPE::NAME_CHG_RES, "Succ: 0 Name: '張飛'");
    push(MSG_TYPE::SELECT_CAMP_RES, "Succ: 3");
    push(MSG_TYPE::SELECT_CAMP_RES, "Succ: 0");
    EXPECT_THAT(heard,
                ElementsAre(std::pair("Liu", std::string(MESSAGE_TIPS::NANE_ERR_DUMP)), std::pair("張飛", "accepted")));
    EXPECT_THAT(camps, ElementsAre(false, true));
}

TEST_F(MainPlayerTest, EachPriceIsRefusedWithTheTextOfItsMoneyAndAnEqualStockPays) {
    // Each stock holds exactly 5, so a price of 5 is the last one that can be paid and 6 the first
    // refused. The speed-up scroll's text contains the price asked, here 6, and a text passed as
    // third argument replaces the usual one.
    setBaseInfo(
        "Gold: 5 Shuijing: 5 RMB: 5 QCure: 5 JjcGlory: 5 Wood: 5 XLReel: 5 XLReelGao: 5 QReel: 5 TSVal: 5 "
        "QuickFightItem: 5 CardScore: 5");
    const std::pair<int, std::string> kinds[] = {
        {MoneyType::kGold, "金幣不足"},
        {MoneyType::kCrystal, "水晶不足"},
        {MoneyType::kDiamond, "鑽石不足"},
        {MoneyType::kCureCoin, "快速治療道具不足"},
        {MoneyType::kGlory, "榮譽不足"},
        {MoneyType::kWood, "木材不足"},
        {MoneyType::kTrainingScroll, "訓練卷軸不足"},
        {MoneyType::kAdvancedTrainingScroll, "高級訓練卷軸不足"},
        {MoneyType::kSpeedUpScroll, "需要6個加速卷軸"},
        {MoneyType::kExplorePoints, "探索值不足，請稍後再來"},
        {MoneyType::kFastFightScroll, "快速戰鬥次數不足，提升VIP等級可獲得更多"},
        {PlayerRecord::kCardScore, "積分不足，無法兌換"},
    };
    const PlayerRecord& purse = player().record();
    for (const auto& [kind, lack] : kinds) {
        EXPECT_EQ(purse.refusalToPay(kind, 5), std::nullopt) << kind;
        EXPECT_EQ(purse.refusalToPay(kind, 6), lack) << kind;
        EXPECT_EQ(purse.refusalToPay(kind, 6, "不行"), "不行") << kind;
        EXPECT_TRUE(purse.canPay(kind, 5) && !purse.canPay(kind, 6)) << kind;
    }
    EXPECT_EQ(purse.refusalToPay(MoneyType::kSilk, 1), "絲綢不足") << "a stock of none";
}

TEST_F(MainPlayerTest, TheVipRecruitCountsFromVipFive) {
    // A time equal to now is already due, as the first row shows. The second timer has run out for
    // both VIP 4 and VIP 5, but it counts only for the latter, and with both timers 99 seconds
    // away nothing is due.
    const std::tuple<int, int, int, bool> cases[] = {
        {0, 0, 99, true}, {4, 99, 0, false}, {5, 99, 0, true}, {5, 99, 99, false}};
    for (const auto& [vip, freeIn, vipIn, due] : cases) {
        setBaseInfo(fmt::format("Lvl: 1 VipLvl: {} NextFreeAwardTime: {} NextVipFreeAwardTime: {}", vip, now() + freeIn,
                                now() + vipIn));
        EXPECT_EQ(player().isTimeToFreeRecruit(), due) << vip << " " << freeIn << " " << vipIn;
    }
}

TEST_F(MainPlayerTest, ASecondRoleDetailReplacesCardsTeamsAndArms) {
    // Card 987654 is dropped, so two of the three cards remain and the second team keeps only 203.
    // The first team is empty, which leaves no leader, and the entry in sixth position puts 201 in
    // no team. Pushed twice, the same text must not double cards or arms.
    const std::string detail = R"(
        Card { Maxnum: 60 Cards { ID: 5 WID: 201 Lvl: 1 } Cards { ID: 987654 WID: 202 } Cards { ID: 6 WID: 203 Lvl: 1 } }
        Team { Teams {} Teams { TeamCards { WID: 202 } TeamCards { WID: 203 } } Teams {} Teams {} Teams {}
               Teams { TeamCards { WID: 201 } } }
        Arm { Maxnum: 30 Arms { ArmID: 100110 WID: 1 } })";
    push(MSG_TYPE::ROLE_DETAIL_INFO_RES, detail);
    push(MSG_TYPE::ROLE_DETAIL_INFO_RES, detail);

    const CardManager& cards = player().getCardManager();
    EXPECT_EQ(cards.getMaxSlot(), 2);
    EXPECT_EQ(cards.getMaxGridNum(), 60);
    EXPECT_EQ(cards.getImportTeamLeader(), nullptr);
    EXPECT_THAT(cards.getTeamByIndex(2), ElementsAre(cards.getCardByWid(203)));
    EXPECT_EQ(cards.getCardByWid(201)->getTeamIndex(), 0) << "there is no sixth team";
    EXPECT_EQ(cards.isCardInBook(1), true);
    EXPECT_EQ(player().getArmManager().getArmCount(), 1);
}

TEST_F(MainPlayerTest, PassesOnTipsActionPointAnswersAndTheExtendText) {
    const auto& answers = watch(player(), EVENT_CODE::TILIOPTIONRES);
    push(MSG_TYPE::SYS_TIP, "Tip: '100%s'");
    push(MSG_TYPE::TILI_ACTION_RES, "Succ: -2");
    // The text is sent and also kept locally without waiting for an answer, as the last check
    // reads it back at once.
    player().savePlayerExtendInfo("step");
    EXPECT_THAT(delegate.tips, ElementsAre("100%s"));
    EXPECT_EQ(answers.at(0).succ(), -2);
    EXPECT_THAT(sent(), ElementsAre("CLIENT_EXTEND_REQ extend: \"step\""));
    EXPECT_EQ(player().getPlayerExtendInfo(), "step");
}

}  // namespace
}  // namespace game
