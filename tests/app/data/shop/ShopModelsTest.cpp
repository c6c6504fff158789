/*
 * Follows purchases from the shop and the month card to the request or payment they end in. The
 * platform decides the path: a purchase either goes to the game server directly or first asks for
 * a charge order, whose accepted answer is handed to the publisher through the delegate. The tests
 * switch runtime.platform between steps, so its value at the moment of a call or an answer
 * matters.
 */
#include "app/data/login/MainPlayer.h"
#include "app/data/shop/ChargeOrders.h"
#include "app/data/shop/MonthCardData.h"
#include "app/data/shop/ShopData.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "proto/shop.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ShopModelsTest : public LoggedInTest {
protected:
    void acceptOrder() { push(MSG_TYPE::CHARGE_ORDER_RSP, "Transaction: 'T1' param: 'p'"); }

    ShopData& shop = player().getShopData();
    MonthCardData& monthCard = player().getMonthCardData();
    const db::ShopDef& pack = *db::shopDef.find(2);
    const db::ShopDef& bundle = *db::shopDef.find(7);
};

TEST_F(ShopModelsTest, OnlyASuccessfulQueryIsSilent) {
    const auto& updates = watch(shop, EVENT_CODE::SHOP_UPDATE);
    push(MSG_TYPE::SHOP_RES, "Type: 1 BoughtIDs: 1");
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_TRUE(shop.isAlreadyBoughtId(1));
    push(MSG_TYPE::SHOP_RES, "BoughtIDs: 2");
    // A refused query does raise an event, but its list is dropped: 2 stays bought and 1 does not
    // come back.
    push(MSG_TYPE::SHOP_RES, "Succ: 1 Type: 1 BoughtIDs: 1");
    EXPECT_THAT(updates, SizeIs(2));
    EXPECT_TRUE(shop.isAlreadyBoughtId(2));
    EXPECT_FALSE(shop.isAlreadyBoughtId(1));
}

TEST_F(ShopModelsTest, OnlyAndroidPaysThroughThePublisherOnThisChannel) {
    const std::vector<std::string> own = {"SHOP_REQ ID: 2 Type: 0", "SHOP_REQ ID: 7 Type: 0",
                                          "MONTH_CARD_REQ MsgType: 2"};
    // The bundle's request is the same in both lists, since only the pack and the month card
    // become charge orders on Android.
    const std::vector<std::string> orders = {"CHARGE_ORDER_REQ Channel: 501 Rmb: 150 Type: 1 Value: 2", own[1],
                                             "CHARGE_ORDER_REQ Channel: 501 Rmb: 99 Type: 2 Value: 1"};
    for (const PlatformKind platform : {PlatformKind::Other, PlatformKind::Ios, PlatformKind::Android}) {
        runtime.platform = platform;
        shop.buy(pack);
        shop.buy(bundle);
        monthCard.onBuyReq(99);
        EXPECT_EQ(sent(), platform == PlatformKind::Android ? orders : own);
    }
}

TEST_F(ShopModelsTest, AnAcceptedOrderGoesToThePublisherUnderItsProductId) {
    shop.rmbShopReq(pack.id, 2, 150);
    // Accepted while the platform is not Android, so nothing is paid. The order stays pending
    // through this and through the refusal below, and the next accepted answer on Android pays it.
    acceptOrder();
    runtime.platform = PlatformKind::Android;
    push(MSG_TYPE::CHARGE_ORDER_RSP, "Succ: 3");
    EXPECT_THAT(delegate.payments, IsEmpty());

    acceptOrder();
    monthCard.onBuyReq(150);
    acceptOrder();
    player().getChargeOrders().onPayReq(ChargeType::RMB, 17);
    acceptOrder();
    // Two packs at 150 make 300. An order that names no known item still reaches the publisher,
    // with a placeholder name and an amount of 0.
    EXPECT_THAT(delegate.payments, ElementsAre(FieldsAre("T1", 2, pack.name, 300, "p"),
                                               FieldsAre("T1", 8, GAME_CHARGE_ITEMNAME::MONTHCARD, 150, "p"),
                                               FieldsAre("T1", 7, "not define", 0, "p")));
}

TEST_F(ShopModelsTest, TodayCountsOnTheMonthCardUntilItsRewardIsClaimed) {
    // Whole days are counted, plus today while its reward is unclaimed: 3.2 days show 3 when
    // claimed and 4 when not. An expired card shows 0 and gains no extra day.
    const std::tuple<double, bool, int> cases[] = {{3.2, true, 3}, {3.2, false, 4}, {0.5, true, 0}, {-2.5, false, 0}};
    for (const auto& [daysLeft, claimed, shown] : cases) {
        push(MSG_TYPE::MONTH_CARD_RES,
             fmt::format("info {{ ExpireTime: {} NextRewardTime: {} }}", now() + static_cast<int64_t>(daysLeft * 86400),
                         now() + (claimed ? 60 : 0)));
        // A refused answer without an info block must leave the dates just set alone.
        push(MSG_TYPE::MONTH_CARD_RES, "Succ: 1");
        EXPECT_EQ(monthCard.getValidDay(), shown) << daysLeft;
        EXPECT_EQ(monthCard.UnAableToGet(), claimed);
        EXPECT_EQ(monthCard.isValid(), daysLeft > 0);
    }
}

}  // namespace
}  // namespace game
