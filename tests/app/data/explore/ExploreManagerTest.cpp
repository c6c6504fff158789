/*
 * Feeds the explore manager pushed answers and checks what it makes of them: the order of the
 * event library, level-ups, and the teams out on a venture. SEEK_RES carries the level and the
 * events, RISK_RES the teams. Two further tests check the depth bar and the short text of an
 * event, which need no message.
 */
#include "app/data/explore/ExploreManager.h"

#include "app/data/login/MainPlayer.h"
#include "proto/explore.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ExploreManagerTest : public LoggedInTest {
protected:
    /// Answers with events A, B, ... in these states and gives the library's order.
    std::string libraryAfter(int operation, const std::vector<int>& states) {
        std::string events;
        for (const int state : states) events += fmt::format("SeekOne {{ EventID: 10 Stat: {} }} ", state);
        push(MSG_TYPE::SEEK_RES, fmt::format("MsgType: {} Info {{ Lvl: 1 {} }}", operation, events));
        std::string order;
        // The events share one id, so the letter comes from svrIdx, the event's place in the
        // server's list.
        for (const ExploreEvent& event : explore.getEventLib()) order += static_cast<char>('A' + event.svrIdx);
        return order;
    }

    ExploreManager& explore = player().getExploreManager();
};

TEST_F(ExploreManagerTest, ARunningEventOrElseAnAwardLeadsTheLibrary) {
    EXPECT_EQ(libraryAfter(2, {3}), "A") << "a lone new award stays where it is";
    explore.setNewEventFalse();
    // The orders fit a reversed list in which the leader then changes places with the first. CBA
    // with B running becomes BCA, and with A as the award it becomes ABC, not ACB. A fresh draw
    // next swaps the newest event into second place: DCBA, ACBD, ADBC.
    EXPECT_EQ(libraryAfter(8, {0, 0, 0}), "CBA");
    EXPECT_EQ(libraryAfter(8, {3, 1, 0}), "BCA");
    // A is still in state 3, but with a running event at the head it does not count as an award.
    EXPECT_FALSE(explore.haveEventAward());
    EXPECT_EQ(libraryAfter(8, {3, 0, 0}), "ABC");
    EXPECT_EQ(libraryAfter(2, {3, 0, 0, 0}), "ADBC") << "the event just drawn follows the award";
}

TEST_F(ExploreManagerTest, OnlyARiseAboveAKnownLevelIsALevelUp) {
    // The first level heard has nothing to be compared with, so it is no rise.
    push(MSG_TYPE::SEEK_RES, "MsgType: 8 Info { Lvl: 3 }");
    EXPECT_FALSE(explore.getLevelUpInfo());
    // A level beyond the last one is held at 6.
    push(MSG_TYPE::SEEK_RES, "MsgType: 2 Info { Lvl: 99 }");
    EXPECT_TRUE(explore.getLevelUpInfo());
    EXPECT_EQ(explore.getExploreLevel(), 6);
}

TEST_F(ExploreManagerTest, DepthCellsAndSlotTexts) {
    // The scale depends on the level: a depth of 35 fills 35 cells at level 1, but 300 fills 30 at
    // level 3. At level 6 the bar is full whatever the depth.
    for (const auto& [level, depth, cells] :
         {std::tuple{1, 35, 35}, {3, 300, 30}, {3, 0, 0}, {5, 2000, 70}, {6, 0, 70}}) {
        EXPECT_EQ(filledDepthCells(level, depth), cells) << level << " " << depth;
    }
    // robNum shows in the text of id 50 alone, as Lv3; an unknown id gives an empty text.
    for (const auto& [id, text] : {std::pair{10, "5s"}, {22, "40m"}, {50, "Lv3"}, {60, "BOSS"}, {999, ""}}) {
        EXPECT_EQ((ExploreEvent{.id = id, .robNum = 3}).describe(), text);
    }
}

TEST_F(ExploreManagerTest, TeamsBeyondFiveAreIgnoredAndOverlappingAwardsRefetch) {
    // Idx counts from 0, so 7 lies outside the five teams and its entry is dropped. The valid
    // entry after it is still read.
    push(MSG_TYPE::RISK_RES, "MsgType: 1 Info { MaxNum: 9 Ones { Idx: 7 StartTime: 1 } Ones { Idx: 1 StartTime: 5 } }");
    EXPECT_EQ(explore.getVentureTeamNum(), 5);
    EXPECT_EQ(explore.getVentureTeam()[1].begin, 5);
    explore.teamAwardReq(0);
    EXPECT_EQ(sent().size(), 1u);
    // The first award is still unanswered, so this call asks for the teams again.
    explore.teamAwardReq(1);
    EXPECT_THAT(sent(), Contains(HasSubstr("MsgType: 1")));
}

}  // namespace
}  // namespace game
