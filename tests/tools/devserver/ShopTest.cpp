/*
 * Buys and draws through the protocol, then compares the replies with the account on the server
 * and with rows of the card and VIP tables. The helpers each send one request and return the last
 * reply of its type, so a test that cares about the accompanying pushes calls send() itself. The
 * sums in rmb start from the 10,000 that the veteran account holds.
 */
#include <set>

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "proto/shop.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

class DevserverShop : public ServerTest {
protected:
    cs::AwardRes recruit(int kind) {
        return send<cs::AwardReq>("MsgType: " + std::to_string(kind)).last<cs::AwardRes>();
    }
    cs::MonthCardRes monthCard(int op) {
        return send<cs::MonthCardReq>("MsgType: " + std::to_string(op)).last<cs::MonthCardRes>();
    }
    cs::ScoreShopRsp scoreShop(const std::string& fields) {
        return send<cs::ScoreShopReq>(fields).last<cs::ScoreShopRsp>();
    }
    // A drawn entry is judged by its id's row in the card table.
    static int qualityOf(const cs::AwardOne& entry) { return rowOf(db::cardDef, entry.id()).quality; }
};

TEST_F(DevserverShop, ANewPlayersFreeRecruitIsDueAtOnceAndThenWaits) {
    login(AccountKind::New);
    const Received first = send<cs::AwardReq>("MsgType: 1");
    // The card and role changes must come before the reply that announces the draw; further
    // messages may follow it.
    EXPECT_THAT(first.keys(), testing::StartsWith("CARD_INFO_CHG ROLE_INFO_CHG AWARD_RES"));
    EXPECT_EQ(first.last<cs::AwardRes>().one(0).id(), 103);
    // Straight after the first draw both the free and the VIP kind are refused. Eight hours later
    // the free one is due again.
    EXPECT_NE(recruit(cs::AwardReq::FREE).succ(), 0);
    EXPECT_NE(recruit(cs::AwardReq::VIP).succ(), 0);
    wait(8 * kHour);
    EXPECT_EQ(recruit(cs::AwardReq::FREE).succ(), 0);
}

TEST_F(DevserverShop, TenDrawsKeepTheirPromisesUntilTheBagIsFull) {
    login();
    withPlayer([](Player& player) { player.earn(kDiamond, 10'000); });
    int64_t score = 0;
    for (int draw = 0; draw < 6; ++draw) {
        const cs::AwardRes ten = recruit(cs::AwardReq::DIAMOND_TEN);
        // An assertion, because one(6) and one(9) below would be out of range in a shorter reply.
        ASSERT_EQ(ten.one_size(), 10);
        // Indices count from 0: in each round the seventh card has quality 4 exactly and the tenth
        // at least 3.
        EXPECT_EQ(qualityOf(ten.one(6)), 4);
        EXPECT_GE(qualityOf(ten.one(9)), 3);
        for (const cs::AwardOne& entry : ten.one()) score += rowOf(db::cardDef, entry.id()).cardScore;
    }
    // Six draws cost 10,800 of the 20,000, so 9,200 remain, enough for another 1800. The empty
    // reply therefore comes from the full bag and not from a lack of money.
    EXPECT_THAT(recruit(cs::AwardReq::DIAMOND_TEN).one(), testing::IsEmpty());
    EXPECT_EQ(account().base().rmb(), 20'000 - 6 * 1800);
    EXPECT_EQ(account().base().cardscore(), score);
}

TEST_F(DevserverShop, OnlyAFirstPurchaseHasItsBonus) {
    login();
    send<cs::ShopReq>("Type: 0 ID: 1");
    EXPECT_THAT(send<cs::ShopReq>("Type: 0 ID: 1").last<cs::ShopRes>().boughtids(), testing::ElementsAre(1));
    // The first purchase brings 60 and a bonus of 60, the second only 60, which makes 180. The
    // list of bought ids still names the offer once.
    EXPECT_EQ(account().base().rmb(), 10'000 + 3 * 60);
}

TEST_F(DevserverShop, AVipsQuickFightsAreToppedUpEachDay) {
    login();
    const int promised = rowOf(db::vipDef, account().base().viplvl()).quickFightItem;
    // With 1 left, the new day raises the count to the promised number. With one more than
    // promised it stays as it is, so the top-up neither adds to a larger store nor cuts it.
    for (const auto& [left, nextDay] : {std::pair{1, promised}, {promised + 1, promised + 1}}) {
        withPlayer([&](Player& player) { player.base().set_quickfightitem(left); });
        wait(kDay);
        send<cs::ShopReq>("Type: 1");
        EXPECT_EQ(account().base().quickfightitem(), nextDay);
    }
}

TEST_F(DevserverShop, AMonthCardPaysOnceOnEachOfThirtyDays) {
    login();
    // Without a card there is no reward to claim, and while one runs a second cannot be bought.
    EXPECT_NE(monthCard(cs::MonthCardReq::REWARD).succ(), 0);
    EXPECT_EQ(monthCard(cs::MonthCardReq::BUY).succ(), 0);
    EXPECT_NE(monthCard(cs::MonthCardReq::BUY).succ(), 0);
    for (int day = 0; day < 32; ++day) {
        // Two claims a day over 32 days make 64 attempts, of which 30 may pay. A double payment or
        // a 31st day would push the total above 11,800.
        monthCard(cs::MonthCardReq::REWARD);
        monthCard(cs::MonthCardReq::REWARD);
        wait(kDay);
    }
    EXPECT_EQ(account().base().rmb(), 10'000 + 30 * 60);
}

TEST_F(DevserverShop, AScoreOfferSellsOnceADay) {
    login();
    withPlayer([](Player& player) { player.base().set_cardscore(5000); });
    const cs::ScoreShopRsp offers = scoreShop("MsgType: 1");
    std::set<int> kinds;
    for (const cs::ScoreShopInfo& offer : offers.infos()) kinds.insert(offer.cardid());
    // The set drops duplicates, so this asks for six different cards.
    EXPECT_THAT(kinds, testing::SizeIs(6));

    // CaridId is the field's name in the message; the text parser throws on a name that the
    // message lacks.
    const std::string buyFirst = "MsgType: 3 CaridId: " + std::to_string(offers.infos(0).cardid());
    EXPECT_TRUE(scoreShop(buyFirst).infos(0).bought());
    EXPECT_NE(scoreShop(buyFirst).succ(), 0);
    EXPECT_EQ(account().base().cardscore(), 5000 - offers.infos(0).price());
    wait(kDay);
    EXPECT_FALSE(scoreShop("MsgType: 1").infos(0).bought());
}

}  // namespace
}  // namespace devserver
