/*
 * Feeds arena answers to PvpManager as text-format messages and checks the state, the events and
 * the requests that result. The message type picks the part of the state that changes: 1 brings
 * the player's own record and both teams, 5 the enemy, 6 the ranking, 8 a viewed team, 9 the shop
 * and 10 a purchase. Teams are named by world id and resolved against the CardManager of the same
 * player, so a test sets its cards up before it reads a team.
 */
#include "app/data/arena/PvpManager.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "db/ArenaTables.h"
#include "proto/arena.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class PvpManagerTest : public LoggedInTest {
protected:
    void answer(const std::string& fields) { push(MSG_TYPE::JJC_RES, fields); }
    /// Card 103 attacks and 104 defends.
    void setTeams() {
        // World id 999 belongs to no card, so the attack ends up with one member.
        answer(R"(MsgType: 1 Info { JjcBase { Lvl: 1 } AttkTeam { TeamCards { WID: 999 } TeamCards { WID: 103 } }
                                    Team { TeamCards { WID: 104 } } })");
    }

    PvpManager& arena = player().getPvpManager();
    CardManager& cards = player().getCardManager();
};

TEST_F(PvpManagerTest, WorksOutTheFiguresOfTheOwnRecord) {
    setBaseInfo("Lvl: 12 JjcGlory: 640");
    // 2 wins and 1 defeat give 200 / 3, rounded down to 66.
    answer("MsgType: 1 Info { JjcBase { Top: 1 VNum: 2 FNum: 1 Lvl: 1 } FightNum: 5 }");
    // A base info without JjcGlory leaves the 640 as it was.
    setBaseInfo("Lvl: 12");
    const PvpInfo& info = arena.getPvpInfo();
    EXPECT_EQ(info.winRate, 66);
    EXPECT_EQ(info.curGlory, 640);
    EXPECT_EQ(info.gloryAward, db::JjcTopDef.find(1)->gloryPerHour);
    EXPECT_EQ(info.winsStillNeeded(), db::JjcLvlDef.find(1)->vnum - 2);

    // 29 wins of 50 fights make 58 percent. A rank without a row in the table earns 0, the wins
    // still needed come to 0, and the absent FightNum resets the 5 from before.
    answer("MsgType: 1 Info { JjcBase { Top: 987654 VNum: 29 FNum: 21 Lvl: 15 } }");
    EXPECT_EQ(std::tuple(info.winRate, info.gloryAward, info.winsStillNeeded(), info.fightNum),
              std::tuple(58, 0, 0, 0));
}

TEST_F(PvpManagerTest, AttackersAreHealedCopiesAndDefendersTheCardsThemselves) {
    setCard("ID: 3 WID: 103 Lvl: 1 Hp: 10 MaxHp: 100");
    setTeams();
    // Comes after the attack was set up, so the attacker keeps level 1 and her healed 100 Hp while
    // the card in the bag stays at 10.
    setCard("ID: 3 WID: 103 Lvl: 2 Hp: 10 MaxHp: 100");
    ASSERT_THAT(arena.getAtkTeam(), SizeIs(1));
    EXPECT_EQ(arena.getAtkTeam()[0]->getHp(), 100);
    EXPECT_EQ(arena.getAtkTeam()[0]->getLv(), 1);
    EXPECT_EQ(cards.getCardByWid(103)->getHp(), 10);
    EXPECT_TRUE(cards.getCardByWid(103)->isInPvpTeam() && cards.getCardByWid(104)->isInPvpTeam());
    EXPECT_FALSE(cards.getCardByWid(101)->isInPvpTeam());

    // Replaces the card objects. The defence must yield the new object for 104, not hold on to the
    // old one.
    push(MSG_TYPE::ROLE_DETAIL_INFO_RES, "Card { Cards { ID: 4 WID: 104 Lvl: 3 } }");
    EXPECT_THAT(arena.getDefTeam(), ElementsAre(cards.getCardByWid(104)));
}

TEST_F(PvpManagerTest, TheFlagPutsCampaignTeamOneInTheAttackUntilTheNextAllInfo) {
    setTeams();
    // 5 wins of 8 fights make 62 percent. The enemy card of unknown kind 987654 is dropped, which
    // leaves one defender.
    answer(R"(MsgType: 5 SelfEnemy { Name: 'Cao' JjcBase { VNum: 5 FNum: 3 } ChgNum: 4 Flag: 1
                                     Cards { ID: 987654 } Cards { ID: 9 WID: 101 Lvl: 3 } })");
    EXPECT_EQ(arena.getEnemyInfo().winRate, 62);
    EXPECT_EQ(arena.getPvpInfo().chgNum, 4);
    EXPECT_THAT(arena.getEnemyDefTeamPlayer(), SizeIs(1));
    // Two calls give two different objects, because the members from the campaign team are copied
    // anew on each call. Don't compare them by pointer or keep changes in them.
    EXPECT_NE(arena.getAtkTeam().at(1), arena.getAtkTeam().at(1));
    EXPECT_TRUE(arena.isCardOnPvpAtkTeam(cards.getCardByWid(102)->getGroupId()));

    setTeams();
    EXPECT_FALSE(arena.isCardOnPvpAtkTeam(cards.getCardByWid(102)->getGroupId()));
}

TEST_F(PvpManagerTest, OnlyAnEmptySlotRefusesACardOfAGroupThatTheSideHolds) {
    setCard("WID: 105 ID: 113 Lvl: 1");  // of the group of 102
    push(MSG_TYPE::JJC_RES, "MsgType: 1 Info { JjcBase { Lvl: 1 } AttkTeam { TeamCards { WID: 102 } } }");
    const PlayerCard& twin = *cards.getCardByWid(105);
    const PlayerCard& member = *cards.getCardByWid(102);
    constexpr auto kAttack = PvpManager::Side::ATTACK;
    // The last argument is the world id in the slot being filled, with 0 for an empty slot. Any
    // other value skips the group check, even 999, which is no member.
    EXPECT_TRUE(arena.isGroupOnTeam(kAttack, twin, 0));
    EXPECT_TRUE(arena.isGroupOnTeam(kAttack, member, 0)) << "she is a member already";
    EXPECT_FALSE(arena.isGroupOnTeam(kAttack, twin, 102));
    EXPECT_FALSE(arena.isGroupOnTeam(kAttack, twin, 999));
    EXPECT_FALSE(arena.isGroupOnTeam(PvpManager::Side::DEFENCE, twin, 0));
    EXPECT_TRUE(arena.isCardOnPvpAtkTeam(twin.getGroupId())) << "she is not a member, but one of her group is";
    EXPECT_FALSE(arena.isCardOnPvpDefTeam(twin.getGroupId()));
    // The last argument is left out of the search: without 105 the group is still held by 102, but
    // without 102 nobody is left.
    EXPECT_TRUE(arena.holdsGroup(kAttack, twin.getGroupId(), 105));
    EXPECT_FALSE(arena.holdsGroup(kAttack, member.getGroupId(), 102)) << "she is the only member of her group";
}

TEST_F(PvpManagerTest, APickersResultBecomesTheRightEdit) {
    setTeams();
    // None of these three sends anything: nothing is chosen, 999 is no card, and 103 is not a
    // defender.
    arena.editAtkTeam(0, 0);
    arena.editAtkTeam(103, 999);
    arena.editDefTeam(103, 101);
    EXPECT_THAT(sent(), IsEmpty());

    arena.editAtkTeam(103, 101);
    // A choice of 0 takes the defender out, which the request expresses as a package card with id
    // and world id 0.
    arena.editDefTeam(104, 0);
    arena.reqEnterPvp(7);
    EXPECT_THAT(
        sent(),
        ElementsAre(AllOf(StartsWith("JJC_REQ MsgType: 11 "),
                          HasSubstr("AttkChg { JjcCardID: 3 JjcCardWid: 103 PkgCardID: 1 PkgCardWid: 101 }")),
                    StartsWith("JJC_REQ MsgType: 2 Chg { JjcCardID: 4 JjcCardWid: 104 PkgCardID: 0 PkgCardWid: 0 }"),
                    AllOf(StartsWith("JJC_REQ MsgType: 4 "), HasSubstr("Enter { EnemyTop: 7 TeamIdx: 5 }"))));
}

TEST_F(PvpManagerTest, ARefusedOrAbsentPartIsNoSuccess) {
    const auto& entries = watch(arena, PVP_EVENT::ENTER_PVP);
    const auto& fights = watch(arena, PVP_EVENT::START_FIGHT);
    const auto& purchases = watch(arena, PVP_EVENT::STORE_BUY);
    // Succ 0, also when the field is absent, means success. So the last Enter is the one answer
    // that raises an event, while a message without its part or with another Succ raises none.
    for (const char* fields :
         {"MsgType: 3", "MsgType: 3 Enter { Succ: 1 }", "MsgType: 4", "MsgType: 4 Fight { Succ: -1 }", "MsgType: 10",
          "MsgType: 10 Buy { Succ: 1 One { ID: 2 BuyNum: 1 } }", "MsgType: 3 Enter { Spy: 1 }"}) {
        answer(fields);
    }
    EXPECT_THAT(entries, ElementsAre(FieldsAre(1)));
    EXPECT_THAT(fights, IsEmpty());
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_EQ(arena.getBuyNum(2), 0);
}

TEST_F(PvpManagerTest, ListsAreReplacedWholeAndHoldOnlyKnownCards) {
    answer("MsgType: 6 Top { One { CardID: 1 } One { CardID: 2 } }");
    answer(
        "MsgType: 6 Top { One { CardID: 987654 } One { Name: 'Sun' RoleLvl: 1 JjcLvl: 2 CardID: 3 CardLvl: 4 Top: 5 "
        "win: 6 } }");
    EXPECT_THAT(arena.getRankInfo(), ElementsAre(FieldsAre("Sun", 1, 2, 3, 4, 5, 6)));

    const auto& views = watch(arena, PVP_EVENT::VIEW_TEAM);
    std::string eight = "MsgType: 8 Cards { ID: 987654 }";
    // Doubled braces are literal ones in fmt. Seven known kinds and an unknown one come out as a
    // team of six.
    for (int id = 1; id <= 7; ++id) eight += fmt::format(" Cards {{ ID: {} }}", id);
    answer(eight);
    EXPECT_THAT(views, ElementsAre(SizeIs(6)));

    // The second list drops item 5. A purchase then carries the new total, so item 1 goes from 1
    // to 2 and not to 3, and item 2, not listed before, is appended.
    answer("MsgType: 9 ShopInfo { One { ID: 1 BuyNum: 3 } One { ID: 5 BuyNum: 3 } }");
    answer("MsgType: 9 ShopInfo { One { ID: 1 BuyNum: 1 } }");
    answer("MsgType: 10 Buy { One { ID: 1 BuyNum: 2 } }");
    answer("MsgType: 10 Buy { One { ID: 2 BuyNum: 1 } }");
    EXPECT_THAT(arena.getShopInfo(), ElementsAre(FieldsAre(1, 2), FieldsAre(2, 1)));
}

}  // namespace
}  // namespace game
