/*
 * Checks how far the player has come in the campaign, which screens hear of it, and which section,
 * road or march is allowed. LevelManager keeps a frontier for normal sections and another for
 * elite ones, fed by server messages or by setMaxSectionInfo, along with the last section chosen.
 * The free functions for road conditions, default choices and refusals read this state and the
 * cards but own none. A section id is built from chapter and place, so 23 is place 3 of chapter 2.
 */
#include "app/data/campaign/LevelManager.h"

#include "app/data/campaign/FightGates.h"
#include "app/data/campaign/RoadConditions.h"
#include "app/data/campaign/SectionChoice.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "db/CampaignTables.h"
#include "proto/campaign.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LevelManagerTest : public LoggedInTest {
protected:
    // Sends the whole list of passed elite sections, not an addition to it.
    void passElite(std::initializer_list<int> sections) {
        std::string fields;
        for (const int id : sections) fields += fmt::format("One {{ ID: {} }} ", id);
        push(MSG_TYPE::PLOY_SECTION_INFO_RES, fields);
    }

    LevelManager& levels = player().getLevelManager();
};

TEST_F(LevelManagerTest, TheFrontierIsPassedOnlyWithItsBossDeadAndDrained) {
    EXPECT_THAT(levels.getMaxSectionInfo(), FieldsAre(23, 40, 90, 0));
    EXPECT_TRUE(levels.isSectionPass(22));
    // Both are needed: a boss marked dead with 5 Hp left does not count as beaten, nor does one at
    // 0 Hp that is not marked dead.
    for (const auto& [hp, dead, passed] : {std::tuple(0, 0, false), {5, 1, false}, {0, 1, true}}) {
        levels.setMaxSectionInfo(23, hp, 90, dead);
        EXPECT_EQ(levels.isSectionPass(23), passed);
        EXPECT_FALSE(levels.isSectionPass(24));
    }
}

TEST_F(LevelManagerTest, ASectionChangeMovesTheFrontierAndTheOtherKindsReachTheScreens) {
    const auto& relayed = watch(levels, EVENT_CODE::UPDATELEVELSEL);
    EXPECT_FALSE(levels.isNewSectionOpen());
    for (int kind = 0; kind <= 8; ++kind) {
        // Each kind carries its own section, 18 + kind. The frontier ends at 24, so kind 6 alone
        // moved it, and kinds 0, 3, 6 and 8 are not relayed.
        push(MSG_TYPE::TOLLGATE_RES, fmt::format("MsgType: {} SectionChg {{ CurrSectionID: {} }}", kind, 18 + kind));
    }
    std::vector<int> kinds;
    for (const auto& answer : relayed) kinds.push_back(static_cast<int>(answer.kind));
    EXPECT_THAT(kinds, ElementsAre(1, 2, 4, 5, 7));
    EXPECT_EQ(levels.getMaxSectionInfo().maxSectionId, 24);
    EXPECT_TRUE(levels.isNewSectionOpen());
    // Choosing any section clears the mark, even 11, which is not the new one.
    levels.setSelSection(11, SectionType::NORMAL);
    EXPECT_FALSE(levels.isNewSectionOpen());
}

TEST_F(LevelManagerTest, TheScreensGetTheMarchTheEntryAndTheYieldOfANode) {
    const auto& relayed = watch(levels, EVENT_CODE::UPDATELEVELSEL);
    push(MSG_TYPE::TOLLGATE_RES, "MsgType: 1 Enter { Succ: 3 }");
    // A failed march is relayed too, with its Succ, so the screens must look at it themselves.
    push(MSG_TYPE::TOLLGATE_RES, "MsgType: 2 Go { Succ: -1 TollgateID: 5 Spy: 1 }");
    push(MSG_TYPE::TOLLGATE_RES, "MsgType: 7 Award { Award { Shuijing: 3 Wood: 4 QiRock: 9 } }");
    ASSERT_THAT(relayed, SizeIs(3));
    EXPECT_EQ(relayed[0].succ, 3);
    EXPECT_THAT(relayed[1], FieldsAre(TollgateAnswer::Kind::GO, -1, 5, 1, testing::_));
    EXPECT_EQ(relayed[2].yield.crystal, 3);
    // Materials have fixed places, with wood first and QiRock seventh, and those that are absent
    // count 0.
    EXPECT_THAT(relayed[2].yield.materials, ElementsAre(4, 0, 0, 0, 0, 0, 9));
}

TEST_F(LevelManagerTest, EliteSectionsOpenOneByOneAndNeverClose) {
    levels.setMaxSectionInfo(11, 1, 1, 0);
    EXPECT_THAT(levels.getMaxEliteInfo(), FieldsAre(0, 0));
    // Section 94 of the normal campaign is far enough to open the first elite section, while 11
    // was not.
    levels.setMaxSectionInfo(94, 1, 1, 0);
    EXPECT_THAT(levels.getMaxEliteInfo(), FieldsAre(501, 5011));
    passElite({5011, 5012, 5013});
    EXPECT_THAT(levels.getMaxEliteInfo(), FieldsAre(501, 5014));
    // Chapter 501 has four sections, so passing 5014 moves the frontier to the first one of
    // chapter 502.
    passElite({5011, 5012, 5013, 5014});
    EXPECT_THAT(levels.getMaxEliteInfo(), FieldsAre(502, 5021));
    // A shorter list takes nothing back.
    passElite({5011});
    EXPECT_TRUE(levels.isEliteChapterPass(501));
}

TEST_F(LevelManagerTest, ALongerPassListCountsAsANewOpening) {
    passElite({5011});
    // Passing 5011 opened 5012, so this chooses the older section, and the mark for the new one
    // stays.
    levels.setSelSection(levels.getMaxEliteInfo().sectionid - 1, SectionType::ELITE);
    EXPECT_TRUE(levels.isEliteNewOpen());
    levels.setSelSection(levels.getMaxEliteInfo().sectionid, SectionType::ELITE);
    // Neither the same list again nor a longer one with a Succ other than 0 counts as an opening.
    passElite({5011});
    push(MSG_TYPE::PLOY_SECTION_INFO_RES, "Succ: 1 One { ID: 5011 } One { ID: 5012 }");
    EXPECT_FALSE(levels.isEliteNewOpen());
    passElite({5011, 5012});
    EXPECT_TRUE(levels.isEliteNewOpen());
}

TEST_F(LevelManagerTest, FindsSectionsAndMonsters) {
    EXPECT_EQ(levels.getSectionInfo(2, 3)->id, 23);
    // A place or chapter that does not exist gives null, and an unknown node gives no monsters.
    EXPECT_EQ(levels.getSectionInfo(2, 5), nullptr);
    EXPECT_EQ(levels.getSectionInfo(500, 1), nullptr);
    EXPECT_THAT(LevelManager::createMonster(901100), IsEmpty());
    const auto monsters = LevelManager::createMonster(901104);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[1]->getId(), db::tollgateDef.find(901104)->monsterid[1]);
}

TEST_F(LevelManagerTest, EachOddConditionHoldsUpToTheTeamsValueAndItsEvenOneBeyond) {
    // Team 1: two cards of grade 1 and the careers 4 and 2, with 12 levels between them.
    setCard("ID: 1 WID: 101 Lvl: 5 Zhancha: 8");
    const CardManager& cards = player().getCardManager();
    // Pairs of an odd condition id and the team's value for it. Id 23 compares the levels: with a
    // total of 12 it holds for 12 and fails for 13, while id 24 holds for 13 and fails for 12. An
    // odd id thus means at least, and the even one after it means less than.
    for (const auto& [id, reached] :
         {std::pair(1, 2), {3, 0}, {11, 0}, {13, 0}, {15, 1}, {19, 1}, {23, 12}, {25, 8}, {27, 2}, {29, 2}}) {
        EXPECT_TRUE(meetsRoadCondition(cards, 1, id, reached)) << id;
        EXPECT_FALSE(meetsRoadCondition(cards, 1, id, reached + 1)) << id;
        EXPECT_FALSE(meetsRoadCondition(cards, 1, id + 1, reached)) << id;
        EXPECT_TRUE(meetsRoadCondition(cards, 1, id + 1, reached + 1)) << id;
    }
    // Ids outside the known conditions are refused.
    EXPECT_FALSE(meetsRoadCondition(cards, 1, 0, 0) || meetsRoadCondition(cards, 1, 32, 9));

    // This node's roads ask for one card and for three.
    EXPECT_EQ(LevelManager::getBranchSelNum(901101), 2);
    // Team 1 has two cards, enough for road 1 but not for road 2. Roads 0, 3 and 4 do not exist on
    // this node.
    for (int road = 0; road <= 4; ++road) EXPECT_EQ(levels.isBranchRoadEnabled(road, 1, 901101), road == 1);
}

TEST_F(LevelManagerTest, TheListOpensOnTheLastChoiceUntilSomethingNewOpens) {
    // Joins the default chapter and the default place in it into one section id.
    const auto opening = [this](SectionType mode) {
        const int chapter = defaultChapter(levels, mode);
        return db::sectionKey(chapter, defaultPlace(levels, mode, chapter));
    };
    EXPECT_EQ(opening(SectionType::NORMAL), 23);
    levels.setSelSection(12, SectionType::NORMAL);
    EXPECT_EQ(opening(SectionType::NORMAL), 12);
    // The choice 12 counts in its own chapter. In chapter 2 the default is the last open place,
    // the frontier at 23.
    EXPECT_EQ(defaultPlace(levels, SectionType::NORMAL, 2), 3);
    levels.setMaxSectionInfo(32, 1, 1, 0);
    EXPECT_EQ(opening(SectionType::NORMAL), 32);
    levels.setSelSection(32, SectionType::NORMAL);
    EXPECT_EQ(defaultPlace(levels, SectionType::NORMAL, 1), 4);

    passElite({5011, 5012});
    EXPECT_EQ(opening(SectionType::ELITE), 5013);
    // Choosing the new section first clears its mark. Otherwise the list would keep opening on
    // 5013 and ignore the choice of 5011.
    levels.setSelSection(5013, SectionType::ELITE);
    levels.setSelSection(5011, SectionType::ELITE);
    EXPECT_EQ(opening(SectionType::ELITE), 5011);
    passElite({5011, 5012, 5013, 5014});
    EXPECT_EQ(opening(SectionType::ELITE), 5021);
    levels.setSelSection(5021, SectionType::ELITE);
    EXPECT_EQ(defaultPlace(levels, SectionType::ELITE, 501), 4);
}

TEST_F(LevelManagerTest, TheListMindsAFullBagFirstAndTheMapLast) {
    CardManager& cards = player().getCardManager();
    constexpr int kEmptyTeam = 4;
    // Leaves room for one more card. Entering a section then ignores the empty team, since there
    // is no march yet.
    cards.setMaxGridNum(cards.getMaxSlot() + 1);
    EXPECT_EQ(entryRefusal(cards, kEmptyTeam), std::nullopt);
    EXPECT_EQ(marchRefusal(cards, 1), std::nullopt);

    cards.setMaxGridNum(cards.getMaxSlot());
    // The bag is full here as well, but a march reports the empty team first.
    EXPECT_EQ(marchRefusal(cards, kEmptyTeam), MESSAGE_TIPS::ENTER_SECTION_WITHOUT_CARD);
    EXPECT_EQ(marchRefusal(cards, 1), MESSAGE_TIPS::CARD_MORE_THAN_LIMIT);
    // With a dead leader and a full bag the two differ: entry reports the bag and march reports
    // the dead card.
    cards.getTeamLeader(1)->setHp(0);
    EXPECT_EQ(entryRefusal(cards, 1), MESSAGE_TIPS::CARD_MORE_THAN_LIMIT);
    EXPECT_EQ(marchRefusal(cards, 1), MESSAGE_TIPS::TEAM_CARD_DEAD);
}

}  // namespace
}  // namespace game
