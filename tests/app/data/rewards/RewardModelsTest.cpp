/*
 * Feeds server answers to the player's reward models and checks their state, the requests they
 * send and the events they raise. The models belong to the logged-in player, so a test fetches one
 * by reference, watches it, pushes answers as text and then reads it back. A watch records only
 * what happens after it begins, which is why its place among the pushes matters to the expected
 * counts. Time moves only through the test clock.
 */
#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/FundMgr.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/data/rewards/LvGiftData.h"
#include "app/data/rewards/MissionManager.h"
#include "app/data/rewards/SevenDayData.h"
#include "app/data/rewards/SignInData.h"
#include "app/data/rewards/TaskRules.h"
#include "db/TaskTables.h"
#include "proto/rewards.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

using RewardModelsTest = LoggedInTest;

TEST_F(RewardModelsTest, TasksAreListedClaimableFirstAndUnknownOnesDropped) {
    MissionManager& missions = player().getMissionManager();
    const auto ids = [&](int type) {
        std::vector<int> ids;
        for (const TaskRecord& task : missions.getmissionList(type)) ids.push_back(task.taskInfo->id);
        return ids;
    };
    push(MSG_TYPE::TASK_RES, R"(MsgType: 1 ALL { One { ID: 90004 Stat: 2 } One { ID: 30001 Stat: 1 }
                                                 One { ID: 987654 Stat: 2 } One { ID: 30009 Stat: 2 } })");
    // Stat 2 goes before Stat 1, and among the claimable ones 30009 precedes 90004 although it was
    // pushed last. 987654 is in no table and is dropped.
    EXPECT_THAT(ids(MissionManager::kAllTypes), ElementsAre(30009, 90004, 30001));
    EXPECT_THAT(ids(1), ElementsAre(30009, 30001));
    EXPECT_EQ(missions.getTipsNumByType(2), 1);
    EXPECT_TRUE(missions.isNewFiniTask());

    const auto& updates = watch(missions, EVENT_CODE::UPDATETASK);
    // An ALL answer replaces the list, so 30009 is no longer known afterwards. The single update
    // for it that follows must not light the flag, yet it still raises an event, which makes three
    // events for three pushes.
    push(MSG_TYPE::TASK_RES, "MsgType: 1 ALL { One { ID: 30001 Stat: 1 } }");
    push(MSG_TYPE::TASK_RES, "MsgType: 2 One { ID: 30009 Stat: 2 }");
    EXPECT_FALSE(missions.isNewFiniTask());
    push(MSG_TYPE::TASK_RES, "MsgType: 2 One { ID: 30001 Stat: 2 }");
    EXPECT_TRUE(missions.isNewFiniTask());
    EXPECT_THAT(updates, SizeIs(3));
}

TEST_F(RewardModelsTest, ASignInCountsAtOnceAndOnlyForItsMonth) {
    SignInData& signIn = player().getSignInData();
    const auto& done = watch(signIn, SignInData::DOSIGNIN);
    signIn.onReqSignIn(5);
    // Days count from 1 in the model's call but from 0 in the request, so day 5 goes out as 4. The
    // answer's day is taken as it is.
    EXPECT_THAT(sent(), ElementsAre("SIGNIN_REQ Day: 4 MsgType: 2"));
    // A refused answer must neither raise DOSIGNIN nor bring its day 9 into the total.
    push(MSG_TYPE::SIGNIN_RES, "Succ: 1 MsgType: 2 Day: 9");
    push(MSG_TYPE::SIGNIN_RES, fmt::format("MsgType: 2 Day: 5 lastSignTime: {}", now()));
    EXPECT_THAT(done, ElementsAre(FieldsAre(5)));
    EXPECT_EQ(signIn.getTotalSignInDay(), 5);
    EXPECT_FALSE(signIn.isSignInDue() || player().isTimeToSignIn());

    clock.advance(365 * kDay);
    EXPECT_EQ(signIn.getTotalSignInDay(), 0);
    EXPECT_TRUE(signIn.isSignInDue()) << "the same date of another year";
    // The player's own flag does not turn with the clock as isSignInDue() does, so the two cannot
    // stand in for each other.
    EXPECT_FALSE(player().isTimeToSignIn());
}

TEST_F(RewardModelsTest, ASignInSlotNeverReachesIntoTheNextMonth) {
    // Ids run on through the year: after January's 31 days, entry 1 of month 2 has id 32. Slot 32
    // of January would therefore find a real row, and isDayEmpty() has to stop it by the month's
    // length.
    EXPECT_EQ(SignInData::getSignInDataByMonth(2).at(1), db::signinDef.find(32));
    EXPECT_FALSE(SignInData::isDayEmpty(1, 1));
    EXPECT_TRUE(SignInData::isDayEmpty(1, 32));
}

TEST_F(RewardModelsTest, LevelGiftsFollowTheWholeListOfEachAnswerAndTheGiftCentreTellsOfEach) {
    LvGiftData& gifts = player().getLvUpGiftData();
    const auto& centre = watch(player().getGiftDataManager(), EVENT_CODE::GIFT_INFO);
    push(MSG_TYPE::LEVELUP_REWARD_RES, "MsgType: 3 Reward_ids: [1, 2]");
    push(MSG_TYPE::LEVELUP_REWARD_RES, "Succ: 1 MsgType: 3");
    EXPECT_THAT(centre, ElementsAre(FieldsAre(std::nullopt)))
        << "the red dots follow the accepted answer, not the refused";
    EXPECT_FALSE(gifts.isLvUpGiftAcceptable());
    // The shorter list replaces the longer one, so gift 2 can be claimed again. Merging the two
    // answers would keep it taken.
    push(MSG_TYPE::LEVELUP_REWARD_RES, "MsgType: 3 Reward_ids: [1]");
    EXPECT_TRUE(gifts.isLvUpGiftAcceptable());
    gifts.reqAcceptGift(2);
    EXPECT_THAT(sent(), ElementsAre("LEVELUP_REWARD_REQ MsgType: 3 Reward_id: 2"));
}

TEST_F(RewardModelsTest, AClaimedGiftShowsOnlyWithTheQueryThatFollows) {
    GiftDataManager& gifts = player().getGiftDataManager();
    const auto& events = watch(gifts, EVENT_CODE::GIFT_INFO);
    EXPECT_FALSE(gifts.isOhAcceptable());
    push(MSG_TYPE::ACTIVITY_RSP, "MsgType: 1 Boss_Kill_Rewards_New: 2 Rmb_Card_Award_Time: 1 First_Charge_Reward: 1");
    EXPECT_TRUE(gifts.isOhAcceptable() && gifts.isFirstChargeAcceptable());

    push(MSG_TYPE::ACTIVITY_RSP, "MsgType: 2");
    // Of the two answers only MsgType 2 leads to a new query and a REWARD event; MsgType 5 adds
    // neither, so one request and three events are expected in all.
    push(MSG_TYPE::ACTIVITY_RSP, "MsgType: 5");
    EXPECT_THAT(sent(), ElementsAre("ACTIVITY_REQ ActivityId: 0 MsgType: 1 RewardId: 0"));
    // The claim alone changes no state: the gift stays acceptable until the next query answer
    // moves it from Boss_Kill_Rewards_New to Boss_Kill_Rewards_Old.
    EXPECT_TRUE(gifts.isKillBossGiftAcceptable(2));

    push(MSG_TYPE::ACTIVITY_RSP,
         "MsgType: 1 Boss_Kill_Rewards_Old: 2 Rmb_Card_Award_Time: 1 Rmb_Card_Award_Time_Rewards: 1");
    EXPECT_TRUE(gifts.isKillBossGiftAlreadyGet(2));
    EXPECT_FALSE(gifts.isKillBossAcceptable() || gifts.isOhAcceptable());
    EXPECT_THAT(events, ElementsAre(FieldsAre(GiftOp::QUERY), FieldsAre(GiftOp::REWARD), FieldsAre(GiftOp::QUERY)));
}

TEST_F(RewardModelsTest, TheSevenDaysBeginAfterAnHourAndEndOnTheTenth) {
    SevenDayData& activity = player().getSevenDayGiftData();
    EXPECT_TRUE(activity.isActivityEnd());
    // The start lies 48 hours ahead so that the first case, 25 hours before it, is reached by
    // going forward. The cases must stay in rising order, since each step is the difference to the
    // time already passed.
    push(MSG_TYPE::REG_TASK_RSP, fmt::format("Day: {}", now() + 2 * kDay));
    // The day is the passed time less one hour, divided by 24 hours, rounded down, plus 1. At 25
    // hours that is 24 / 24 + 1 = 2; at -25 hours it is -26 / 24, rounded down to -2, plus 1 = -1.
    // Rounding towards zero would give 0 there.
    const std::pair<int64_t, int> cases[] = {
        {-25 * kHour, -1},   {-1, 0},         {kHour - 1, 0},       {kHour, 1},
        {25 * kHour - 1, 1}, {25 * kHour, 2}, {217 * kHour - 1, 9}, {217 * kHour, 10}};
    for (const auto& [passed, day] : cases) {
        clock.advance(static_cast<double>(passed - activity.getPassTime()));
        EXPECT_EQ(activity.getCurDay(), day) << passed;
        EXPECT_EQ(activity.isActivityEnd(), day == 10);
    }
}

TEST_F(RewardModelsTest, SevenDayAnswersAddToWhatIsKnown) {
    SevenDayData& activity = player().getSevenDayGiftData();
    const auto& events = watch(activity, EVENT_CODE::SEVENDAY);
    push(MSG_TYPE::REG_TASK_RSP, "infos { Id: 8 State: 2 Value: 4 } bought: [1, 2]");
    activity.giftsShopReq(3);
    // Had this refused answer been applied, task 8 would have State 3 and type 1 would no longer
    // be getable below.
    push(MSG_TYPE::REG_TASK_RSP, "Succ: 1 infos { Id: 8 State: 3 }");
    push(MSG_TYPE::REG_TASK_RSP, fmt::format("Day: {} infos {{ Id: 1 State: 3 }} bought: [3]", now() - kHour));

    EXPECT_THAT(sent(), ElementsAre("REG_TASK_REQ MsgType: 3 ShopId: 3 TaskId: 0"));
    // The last answer sets the start one hour back, which is exactly where day 1 begins, so its
    // event carries 1.
    EXPECT_THAT(events, ElementsAre(FieldsAre(testing::_, SevenDayOp::QUERY), FieldsAre(1, SevenDayOp::SHOP)));
    // Task 8 leads with State 2. It is still listed although the last answer named only task 1,
    // and 43, of which no answer spoke, is listed as well.
    EXPECT_THAT(activity.getGiftsInfo(1, 1),
                ElementsAre(db::regTaskDef.find(8), db::regTaskDef.find(1), db::regTaskDef.find(43)));
    EXPECT_THAT(activity.getGiftStateById(15), FieldsAre(-1, 0));
    EXPECT_TRUE(activity.isGiftReady() && activity.isTypeGetable(1, 1) && activity.isGiftAlreadyBuy(2));
    EXPECT_FALSE(activity.isTypeGetable(2, 1));
}

TEST_F(RewardModelsTest, FundRowsStayOpenAndUnknownOnesAreSkipped) {
    FundMgr& fund = player().getFundMgr();
    const auto& claims = watch(fund, FundMgr::FUND_REWARD);
    // Reward ids count from 1 and row 0 belongs to id 1, so an id of 0 would fall before the first
    // row.
    push(MSG_TYPE::FUND_RSP,
         "MsgType: 1 world_bought: 7 reward: [0, 1, 2, 8] reward_already: 2 world_reward: [-1, 13]");
    EXPECT_THAT(fund.getBuyNumByDigital(), ElementsAre("0", "0", "0", "7"));
    push(MSG_TYPE::FUND_RSP, "MsgType: 3 Succ: 1 reward_already: 1");
    push(MSG_TYPE::FUND_RSP, "MsgType: 5 reward_already: 1");
    push(MSG_TYPE::FUND_RSP, "MsgType: 3 bought: 1 world_bought: 10000");

    EXPECT_THAT(claims, SizeIs(1));
    EXPECT_TRUE(fund.whetherBuy());
    // Row 0 is open and unclaimed: id 1 came in reward, and neither the refused answer nor the one
    // with MsgType 5 marks it as claimed. Row 1 is both open and claimed, row 2 neither.
    EXPECT_THAT(fund.getFundData()[0], FieldsAre(testing::_, true, false));
    EXPECT_THAT(fund.getFundData()[1], FieldsAre(testing::_, true, true));
    EXPECT_THAT(fund.getFundData()[2], FieldsAre(testing::_, false, false));
    // Four digits cannot show 10000, so the display stops at 9999 while buyNum() keeps the true
    // count.
    EXPECT_THAT(fund.getBuyNumByDigital(), ElementsAre("9", "9", "9", "9"));
    EXPECT_EQ(fund.buyNum(), 10000);
}

TEST_F(RewardModelsTest, TheSevenDayCountdownDropsFractions) {
    EXPECT_THAT(sevenDayTimeLeft(kHour), FieldsAre(9, 23, 60));
    // Days, hours and minutes are each taken from their own whole and rounded down: 5400 seconds
    // leave 10 - 0.06 = 9 days, 24 - 1.5 = 22 hours and 60 - 30 = 30 minutes.
    EXPECT_THAT(sevenDayTimeLeft(5400), FieldsAre(9, 22, 30));
    EXPECT_THAT(sevenDayTimeLeft(kDay + 1), FieldsAre(8, 23, 59));
}

TEST_F(RewardModelsTest, ATasksTargetIsInTheColumnOfItsCondition) {
    // A copy, because the test rewrites the condition and its values and the shared table must
    // stay as it is.
    db::TaskDef task = *db::taskDef.find(30001);
    task.conditionval = {10, 20, 30};
    // Conditions 1 to 3 read the column of their own number, while 9 reads the second and 23 the
    // first. Condition 8 has the fixed target 1 whatever the columns hold, and 24 yields 0.
    for (const auto& [condition, target] : {std::pair(1, 10), {2, 20}, {3, 30}, {8, 1}, {9, 20}, {23, 10}, {24, 0}}) {
        task.conditioncdt = db::TaskCondition{condition};
        EXPECT_EQ(getAllTimes(task), target) << condition;
    }
}

}  // namespace
}  // namespace game
