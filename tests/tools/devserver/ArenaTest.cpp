/*
 * Plays the arena through its request messages, written as protobuf text, with MsgType choosing
 * the operation. The helpers follow the order of a bout: opponent() draws a rank, enter() must
 * name that rank, and fight() settles it. Tests read the outcome back through info() or the
 * account, use wait() to move time on, and use withPlayer() to set up states directly on the
 * server.
 */
#include "devserver/features/arena/Arena.h"

#include <fmt/format.h>

#include "devserver/state/arena.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

class ArenaTest : public ServerTest {
protected:
    ArenaTest() { login(); }

    cs::JjcRes ask(const std::string& fields) { return send<cs::JjcReq>(fields).last<cs::JjcRes>(); }
    cs::JjcInfo info() { return ask("MsgType: 1").info(); }
    int opponent() { return ask("MsgType: 8").selfenemy().jjcbase().top(); }
    cs::JjcEnterRes enter(int rank) { return ask(fmt::format("MsgType: 4 Enter {{ EnemyTop: {} }}", rank)).enter(); }
    cs::JjcFightRes fight() { return ask("MsgType: 7 Lineup { Lineup: 1 }").fight(); }
};

TEST_F(ArenaTest, RepeatedRequestsNeitherRedrawTheOpponentNorFightTwice) {
    const int rank = opponent();
    EXPECT_EQ(opponent(), rank);
    // A rank other than the one drawn is refused, and the refusal must not disturb the draw: the
    // right rank is still accepted next.
    EXPECT_NE(enter(rank - 1).succ(), 0);
    const int spy = enter(rank).spy();
    EXPECT_EQ(enter(rank).spy(), spy);
    const cs::JjcFightRes result = fight();
    EXPECT_GT(result.hurt_size(), 0);
    // The serialized answers are compared, so the repeat has to return the first result in every
    // field.
    EXPECT_EQ(fight().SerializeAsString(), result.SerializeAsString());
    // Once fought, the opponent cannot be entered again without a new draw.
    EXPECT_NE(enter(rank).succ(), 0);

    const cs::JjcInfo after = info();
    EXPECT_EQ(after.jjcbase().top(), rank);
    EXPECT_EQ(after.jjcbase().vnum(), 1);
    EXPECT_EQ(after.fightnum(), 4);
    EXPECT_EQ(after.chgnum(), 5);
}

TEST_F(ArenaTest, FightsComeBackAndARankEarnsGloryByTheHour) {
    // Five bouts use up the fights, so the sixth entry fails.
    for (int bout = 0; bout < 5; ++bout) {
        enter(opponent());
        fight();
    }
    EXPECT_NE(enter(opponent()).succ(), 0);
    const int64_t glory = account().base().jjcglory();
    wait(kHour);
    EXPECT_EQ(info().fightnum(), 2);
    EXPECT_GT(account().base().jjcglory(), glory);
    // The first hour gave back 2 fights; six hours at that pace would make 12, so the 5 expected
    // below is the ceiling.
    wait(5 * kHour);
    EXPECT_EQ(info().fightnum(), 5);
}

TEST_F(ArenaTest, ThePlayerStandsAmongTheRobotsInTheTopList) {
    // The name is taken before the player gets rank 1, because afterwards this robot has to appear
    // second, in a list of 20.
    const std::string champion = ask("MsgType: 5").top().one(0).name();
    withPlayer([](Player& player) { player.account().set_arena_rank(1); });
    const cs::JjcTopList list = ask("MsgType: 5").top();
    ASSERT_EQ(list.one_size(), 20);
    EXPECT_EQ(list.one(0).rolelvl(), 40);
    EXPECT_EQ(list.one(1).name(), champion);
    EXPECT_GT(opponent(), 1);
}

TEST_F(ArenaTest, ASwapCannotBringInASecondCardOfACharacter) {
    int64_t twin = 0;
    // The twin is a second copy of card 1, with a wid of its own.
    withPlayer([&](Player& player) { twin = player.grantCard(player.card(1).id()).wid(); });
    const auto swap = [&](int64_t leaving, int64_t joining) {
        send<cs::JjcReq>(fmt::format("MsgType: 11 AttkChg {{ JjcCardWid: {} PkgCardWid: {} }}", leaving, joining));
        // The team is read afresh instead of trusting the reply, so a refused swap shows as an
        // unchanged pair.
        const cs::TeamRecord team = info().attkteam();
        return std::pair{team.teamcards(0).wid(), team.teamcards(1).wid()};
    };
    // Replacing 2 would put the twin beside card 1, so nothing changes. Replacing 1 is allowed, as
    // the original leaves. In the last call both cards are already in the team, so they trade
    // places.
    EXPECT_THAT(swap(2, twin), testing::Pair(1, 2));
    EXPECT_THAT(swap(1, twin), testing::Pair(twin, 2));
    EXPECT_THAT(swap(2, twin), testing::Pair(2, twin));
}

TEST_F(ArenaTest, ARaidLeavesTheLadderAlone) {
    const std::string before = info().SerializeAsString();
    // The flag is what endRaid must return: true at level 1, false at level 6.
    for (const auto& [level, expected] : {std::pair{1, true}, std::pair{6, false}}) {
        const auto pushed = withPlayer([&](Player& player) { beginRaid(player, level); }).all<cs::JjcRes>();
        ASSERT_EQ(pushed.size(), 2u);
        EXPECT_EQ(pushed[0].enemy().flag(), 1);
        EXPECT_EQ(pushed[0].enemy().chgnum(), 5);
        EXPECT_EQ(pushed[1].msgtype(), cs::PVP_ENTER);
        EXPECT_EQ(fight().succ(), 0);
        const auto ended = withPlayer([&](Player& player) { EXPECT_EQ(endRaid(player), expected); });
        EXPECT_EQ(ended.last<cs::JjcRes>().info().SerializeAsString(), before);
        // A raid can be ended once; a second call returns false even after the one that returned
        // true.
        withPlayer([](Player& player) { EXPECT_FALSE(endRaid(player)); });
    }
}

TEST_F(ArenaTest, TheStoreKeepsToTiersAndDailyLimits) {
    // With glory to spare, a refusal below comes from the tier or the daily limit and not from the
    // price.
    withPlayer([](Player& player) { player.earn(kGlory, 100000); });
    const auto buy = [&](int id) { return ask(fmt::format("MsgType: 10 Buy {{ ID: {} }}", id)).buy(); };
    EXPECT_NE(buy(3).succ(), 0);
    for (int count = 1; count <= 3; ++count) EXPECT_EQ(buy(2).one().buynum(), count);
    EXPECT_NE(buy(2).succ(), 0);
    wait(kDay);
    EXPECT_EQ(buy(2).one().buynum(), 1);
}

}  // namespace
}  // namespace devserver
