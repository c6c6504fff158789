/*
 * Sends reward requests through one logged-in client and judges payment by what arrives with the
 * reply: a CsRoleInfoChgRes among the received messages counts as paid. The other tests change the
 * player's state directly, or step the manual clock, and then look at what the server pushes or
 * answers. Each test logs in first, because send() needs the zone connection that login() opens.
 */
#include "proto/rewards.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

using RewardsTest = ServerTest;

bool offers(const cs::TaskRes& tasks, int id) {
    return std::ranges::count(tasks.all().one(), id, &cs::TaskOne::id) > 0;
}

TEST_F(RewardsTest, ARewardIsPaidOnlyWhenEarnedAndOnlyOnce) {
    login();
    // The Request argument carries no data; it is there so that the template parameter can be
    // deduced from the call.
    const auto expectOnce = [this]<class Request>(Request, const char* earned, const char* unearned) {
        SCOPED_TRACE(Request::descriptor()->name() + " " + earned);
        const auto pays = [this](const char* fields) {
            return !send<Request>(fields).template all<cs::CsRoleInfoChgRes>().empty();
        };
        // The unearned claim goes first, so its refusal cannot be due to a reward already taken.
        EXPECT_FALSE(pays(unearned));
        EXPECT_TRUE(pays(earned));
        EXPECT_FALSE(pays(earned));
    };
    expectOnce(cs::TaskReq(), "MsgType: 2 TaskID: 30001", "MsgType: 2 TaskID: 30002");
    expectOnce(cs::LevelupRewardReq(), "MsgType: 3 Reward_id: 1", "MsgType: 3 Reward_id: 9");
    expectOnce(cs::ActivityReq(), "MsgType: 2 ActivityId: 2", "MsgType: 2 ActivityId: 3 RewardId: 1");
    expectOnce(cs::RegTaskReq(), "MsgType: 2 TaskId: 1", "MsgType: 2 TaskId: 2");
    expectOnce(cs::RegTaskReq(), "MsgType: 3 ShopId: 1", "MsgType: 3 ShopId: 2");
    expectOnce(cs::SigninReq(), "MsgType: 2 Day: 0", "MsgType: 2 Day: 5");
    // The order of the fund lines matters: Id 1 is refused here and paid on the next line, after
    // the MsgType 2 request has gone through.
    expectOnce(cs::FundReq(), "MsgType: 2", "MsgType: 3 Id: 1");
    expectOnce(cs::FundReq(), "MsgType: 3 Id: 1", "MsgType: 3 Id: 4");
    expectOnce(cs::FundReq(), "MsgType: 4 Id: 2", "MsgType: 4 Id: 3");
}

TEST_F(RewardsTest, TasksArePushedAsTheyAdvanceAndComeBackWithTheirDayOrWeek) {
    constexpr int kDailyTraining = 90005;
    constexpr int kWeeklyTraining = 91002;
    login();
    send<cs::TaskReq>("MsgType: 1");
    // Twenty deeds recorded in one call give two pushes, not twenty.
    const auto changes = withPlayer([](Player& player) { player.record(Deed::Train, 0, 20); }).all<cs::TaskRes>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].ShortDebugString(), "MsgType: 2 One { ID: 90005 Stat: 2 Curr: 2 }");

    send<cs::TaskReq>("MsgType: 2 TaskID: 90005");
    // The reply to the weekly claim also shows that the daily task, claimed just before, has left
    // the list.
    EXPECT_FALSE(offers(send<cs::TaskReq>("MsgType: 2 TaskID: 91002").last<cs::TaskRes>(), kDailyTraining));
    const auto nextDay = wait(kDay).last<cs::TaskRes>();
    EXPECT_TRUE(offers(nextDay, kDailyTraining));
    EXPECT_FALSE(offers(nextDay, kWeeklyTraining));
    // From Wednesday, one day leads to Thursday and four more to Monday, when the weekly task is
    // offered again.
    EXPECT_TRUE(offers(wait(4 * kDay).last<cs::TaskRes>(), kWeeklyTraining));
}

TEST_F(RewardsTest, APlayerOffTheLadderHasReachedNoRank) {
    login();
    wait(kDay);
    // A bare "rank at most N" comparison would take 0 for a rank better than first.
    withPlayer([](Player& player) { player.account().set_arena_rank(0); });
    EXPECT_NE(send<cs::RegTaskReq>("MsgType: 2 TaskId: 31").last<cs::RegTaskRsp>().succ(), 0);
}

}  // namespace
}  // namespace devserver
