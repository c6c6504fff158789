/*
 * Checks how the guided fight fills up team 1 with lent cards and when it opens the map. The
 * fixture logs in, silences the server's answer to the section request, pushes a team of the
 * wanted size and then creates the layer, which sends that request. The tests play the server's
 * part themselves by pushing TOLLGATE_RES.
 */
#include "app/screens/guide/GuideFightLayer.h"

#include <optional>

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "db/CardTables.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

/// The veteran, with team 1 cut down to its first members and the tutorial's section never answered by the server.
class GuideFight : public PlayTest {
protected:
    explicit GuideFight(int members = 1) {
        play("login veteran\nwait 1\nserver ignore TOLLGATE_REQ");
        std::string team;
        for (int wid = 1; wid <= members; ++wid) team += fmt::format("TeamCards {{ WID: {} }} ", wid);
        play(fmt::format("push TEAM_RES Succ: 0 TeamIdx: 0 Team {{ {}}}\nwait 0.5", team));
        EXPECT_EQ(cards().getTeamPlayerNum(1), members);
        // Created last, so that it meets the cut team and its request goes unanswered.
        fight.emplace();
        play("sent TOLLGATE_REQ MsgType: 1 EnterSection { SectionID: 7011 TeamIdx: 0 }");
    }

    CardManager& cards() { return mainPlayer().getCardManager(); }
    std::vector<int> teamIds() {
        std::vector<int> ids;
        for (const CardPtr& card : cards().getTeamByIndex(1)) ids.push_back(card->getId());
        return ids;
    }

    std::optional<GuideFightLayer> fight;
};

TEST_F(GuideFight, EveryAnswerAboutASectionFillsTheTeamAndOnlyTheEntryOpensTheMap) {
    const std::vector<int> owned = teamIds();
    play("push TOLLGATE_RES MsgType: 3\nwait 0.5\nabsent LevelSelView");
    EXPECT_THAT(teamIds(), testing::ElementsAre(owned[0], 20001, 20002, 20003, 20004, 20005)) << "an exit's answer";
    for (int slot = 2; slot <= CardManager::kTeamSize; ++slot) {
        const CardPtr lent = cards().getTeamPlayerByIndex(1, slot);
        ASSERT_TRUE(lent);
        EXPECT_EQ(lent->getLv(), 6);
        EXPECT_EQ(lent->getHp(), db::cardDef.find(lent->getId())->hp);
    }
    // The list's size before the second answer: lending again to a full team would add cards and
    // change it.
    const size_t bag = cards().getPlayerCardList().size();
    play("push TOLLGATE_RES MsgType: 6 SectionChg { CurrSectionID: 1 }\nwait 0.5\nabsent LevelSelView");
    EXPECT_EQ(cards().getPlayerCardList().size(), bag) << "a full team takes no more";
    play("push TOLLGATE_RES MsgType: 1 Enter { Succ: 1 }\nsee LevelSelView");
}

class GuideFightOnThree : public GuideFight {
protected:
    GuideFightOnThree() : GuideFight(3) {}
};

TEST_F(GuideFightOnThree, ASectionChangeLendsOnlyTheEmptySlots) {
    const std::vector<int> owned = teamIds();
    play("push TOLLGATE_RES MsgType: 6 SectionChg { CurrSectionID: 1 }\nwait 0.5\nabsent LevelSelView");
    // The lent id goes with the slot, not with the count of lent cards: slot n gets 20000 + n - 1,
    // so slot 4 gets 20003 though it is the first one lent.
    EXPECT_THAT(teamIds(), testing::ElementsAre(owned[0], owned[1], owned[2], 20003, 20004, 20005));
}

}  // namespace
}  // namespace game
