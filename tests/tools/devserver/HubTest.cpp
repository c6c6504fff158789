/*
 * Covers what an account meets around the battles: the requests sent on loading, action points,
 * names and camps. The tests log in, send requests and compare either the keys of the messages
 * received, which also proves that nothing else was pushed, or the fields of the last answer. Time
 * moves only when a test advances the clock, so limits are tried one second before they fall due
 * and again on the second.
 */
#include <fmt/format.h>

#include "proto/arena.pb.h"
#include "proto/cards.pb.h"
#include "proto/guide.pb.h"
#include "proto/rewards.pb.h"
#include "proto/shop.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

using DevserverHub = ServerTest;

TEST_F(DevserverHub, LoadingChainSucceedsForEveryAccount) {
    for (const auto kind : {AccountKind::New, AccountKind::Veteran, AccountKind::Hoarder}) {
        SCOPED_TRACE(accountName(kind));
        login(kind);
        const auto sevenDay = send<cs::RegTaskReq>("MsgType: 1").last<cs::RegTaskRsp>();
        EXPECT_EQ(sevenDay.day(), clock.seconds() - kHour);
        EXPECT_EQ(sevenDay.infos(0).state(), cs::RegTaskInfo::FINISHED);
        EXPECT_EQ(sevenDay.infos(1).state(), cs::RegTaskInfo::RUNNING);
        // The collection is empty for the new account alone; the other two already own cards to
        // show.
        EXPECT_EQ(send<cs::TujianReq>().last<cs::TujianRes>().cardid().empty(), kind == AccountKind::New);
        EXPECT_EQ(send<cs::SigninReq>("MsgType: 1").keys(), "SIGNIN_RES");
        EXPECT_EQ(send<cs::LevelupRewardReq>("MsgType: 1").last<cs::LevelupRewardRsp>().msgtype(), 1);
        EXPECT_EQ(send<cs::MonthCardReq>("MsgType: 1").keys(), "MONTH_CARD_RES");
        EXPECT_EQ(send<cs::ActivityReq>("MsgType: 1").keys(), "ACTIVITY_RSP");
        const cs::TaskOne levelFive = send<cs::TaskReq>("MsgType: 1").last<cs::TaskRes>().all().one(0);
        EXPECT_EQ(levelFive.stat(), kind == AccountKind::New ? cs::TaskOne::RUNNING : cs::TaskOne::FINISHED);
        EXPECT_EQ(send<cs::ShopReq>("Type: 1").last<cs::ShopRes>().type(), 1);
        EXPECT_EQ(send<cs::JjcReq>("MsgType: 1").last<cs::JjcRes>().info().jjcbase().lvl(), 1);
    }
}

TEST_F(DevserverHub, UnknownOperationIsRefusedWithoutAFalseSuccess) {
    login();
    // Refusals take two shapes. The sign-in answers with its own message and succ -1, while the
    // arena sends a tip and no JjcRes, which a client could take for a success.
    EXPECT_EQ(send<cs::SigninReq>("MsgType: 77").last<cs::SigninRes>().succ(), -1);
    EXPECT_EQ(send<cs::JjcReq>("MsgType: 77").keys(), "SYS_TIP");
}

TEST_F(DevserverHub, ActionPointsGetDearerUntilMidnight) {
    login();
    const int cap = account().base().tili();
    EXPECT_EQ(send<cs::TiliActionReq>("type: 2").keys(), "ROLE_INFO_CHG TILI_ACTION_RES");
    // Together with the request above this makes two purchases of each type: 500 + 1000 gold for
    // 75 points each, and 50 + 60 rmb for 280 each. Bought points may exceed the cap.
    for (const char* type : {"type: 2", "type: 3", "type: 3"}) send<cs::TiliActionReq>(type);
    const cs::BaseInfo base = account().base();
    EXPECT_EQ(base.gold(), 1'000'000 - 500 - 1000);
    EXPECT_EQ(base.rmb(), 10'000 - 50 - 60);
    EXPECT_EQ(base.tili(), cap + 2 * 75 + 2 * 280);

    // The third purchase for gold costs more than the second, so 1999 does not cover it.
    withPlayer([](Player& player) { player.base().set_gold(1999); });
    const Received refused = send<cs::TiliActionReq>("type: 2");
    EXPECT_EQ(refused.keys(), "SYS_TIP TILI_ACTION_RES");
    EXPECT_EQ(refused.last<cs::TiliActionRes>().succ(), -1);

    // The clock starts at noon, so midnight is 12 hours away. The wait is silent because points
    // above the cap do not regenerate; the next second resets the daily counter and pushes it.
    EXPECT_EQ(wait(12 * kHour - 1).keys(), "");
    EXPECT_EQ(wait(1).last<cs::CsRoleInfoChgRes>().baseinfo().dayinfo().addtilimoneycount(), 0);
}

TEST_F(DevserverHub, FreeActionPointsComeEveryFourHours) {
    login();
    const auto claim = [&] { return send<cs::TiliActionReq>("type: 1").last<cs::TiliActionRes>().succ(); };
    EXPECT_EQ(claim(), 0);
    wait(4 * kHour - 1);
    // The refused claim must not restart the four hours, or the claim one second later would fail
    // as well.
    EXPECT_EQ(claim(), -1);
    wait(1);
    EXPECT_EQ(claim(), 0);
}

TEST_F(DevserverHub, ActionPointsRegenerateUpToTheCapAlsoWhileAway) {
    login();
    const int cap = account().base().tili();
    // An hour spent at the full cap earns no credit. The three minutes run from the payment, so
    // the first point arrives exactly then: cap - 10 + 1 = cap - 9.
    wait(kHour);
    withPlayer([](Player& player) { player.payTili(10); });
    EXPECT_EQ(wait(3 * kMinute - 1).keys(), "");
    EXPECT_EQ(wait(1).last<cs::CsRoleInfoChgRes>().baseinfo().tili(), cap - 9);
    zone.reset();
    // Two hours are worth 40 points at one per three minutes, but 9 are missing, so the balance
    // stops at the cap.
    clock.advance(2 * kHour);
    login();
    EXPECT_EQ(loggedIn.playerdata().baseinfo().tili(), cap);
}

TEST_F(DevserverHub, NewPlayerTakesANameAndACamp) {
    login(AccountKind::New);
    send<cs::NameReq>("Name: '先來的'");
    // Without its ticket the next login gets another new account, while the first one keeps its
    // name and so makes it a duplicate below.
    ticket.Clear();
    login(AccountKind::New);
    EXPECT_EQ(loggedIn.isselectcamp(), 0);
    // A camp is refused as long as the player has no name.
    EXPECT_EQ(send<cs::SelectCampReq>("Campidx: 3").last<cs::SelectCampRes>().succ(), -1);

    const auto name = [&](const std::string& text) {
        const Received received = send<cs::NameReq>("Name: '" + text + "'");
        EXPECT_EQ(received.keys(), "NAME_CHG_RES");
        return received.last<cs::NameRes>().succ();
    };
    // The doubled backslash leaves an escape for the text format to read, so that name contains a
    // line break. The thirteen digits are too long. Taking the same free name twice succeeds,
    // because a player's own name is no duplicate.
    const std::pair<std::string, int> names[] = {
        {"", cs::NAME_DIRTY},
        {"  ", cs::NAME_DIRTY},
        {"a\\nb", cs::NAME_DIRTY},
        {"我是GM", cs::NAME_DIRTY},
        {"1234567890123", cs::NAME_DIRTY},
        {"先來的", cs::NAME_DUMP},
        {"桃園老將", cs::NAME_DUMP},
        {"玄德", cs::NAME_OK},
        {"玄德", cs::NAME_OK},
    };
    for (const auto& [text, code] : names) EXPECT_EQ(name(text), code) << text;

    // Choosing camp 3 again is harmless, but a switch to 2 is refused once the choice is made.
    for (const auto& [camp, code] : {std::pair{1, -1}, {5, -1}, {3, 0}, {3, 0}, {2, -1}}) {
        EXPECT_EQ(send<cs::SelectCampReq>(fmt::format("Campidx: {}", camp)).last<cs::SelectCampRes>().succ(), code);
    }
    // With the camp chosen, a new name has to be paid for, and the refused one must not replace
    // the old.
    EXPECT_EQ(name("孟德"), cs::NAME_RMB);
    EXPECT_EQ(send<cs::NameReq>("Title: 6").last<cs::NameRes>().title(), 6);
    send<cs::ClientExtendReq>("extend: 'episode 3'");

    // The ticket is kept this time, so this login returns to the same account and shows what was
    // stored.
    login(AccountKind::New);
    EXPECT_EQ(loggedIn.isselectcamp(), 1);
    EXPECT_EQ(loggedIn.playerdata().name(), "玄德");
    EXPECT_EQ(loggedIn.playerdata().extend(), "episode 3");
    EXPECT_EQ(detail.card().cards_size(), 1);
    EXPECT_EQ(detail.team().teams(0).ShortDebugString(), "TeamCards { WID: 1 ID: 494 }");
}

}  // namespace
}  // namespace devserver
