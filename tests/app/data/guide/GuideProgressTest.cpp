/*
 * Checks how the tutorial reads its place from the player's stored extend text, repairs it against
 * cards, purse and campaign, and moves on when a hook is reached. The fixture rebuilds the bag of
 * a logged-in player and lets a fresh GuideProgress judge it, so player and bag are the state the
 * steps share. The later suites are aliases of this fixture and cover the story's guide numbers,
 * lent cards, speakers, placeholders and random names.
 */
#include "app/data/guide/GuideProgress.h"

#include <map>

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/guide/NewPlayer.h"
#include "app/data/guide/StoryCast.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "db/StoryTables.h"
#include "proto/common.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GuideProgressTest : public LoggedInTest {
protected:
    // Saving the text sends a request of its own, which sent() drops here. What a test then finds
    // in sent() was caused by the constructor or by later calls.
    GuideProgress storedAs(const std::string& text) {
        player().savePlayerExtendInfo(text);
        sent();
        return GuideProgress(player());
    }

    /// Replaces the bag with cards of these kinds, whose world ids count from 700.
    void own(const std::vector<int>& team, const std::vector<int>& spare = {}, int level = 2) {
        // The old cards go first, since world ids start at 700 on each call. Each card is created
        // before it joins team 1 by its world id: own({492}, {11}) gives 492 id 700 in the team
        // and 11 id 701 outside it.
        cards.resetAllData();
        Wid wid = 700;
        for (const int kind : team) {
            add(kind, wid, level);
            cards.addTeamPlayer(wid++, 1, CardManager::kTeamSize);
        }
        for (const int kind : spare) add(kind, wid++, level);
    }

    int repaired(int episode) {
        GuideProgress progress(player());
        progress.episode = Episode{episode};
        progress.guideAntidote();
        return static_cast<int>(progress.episode);
    }

    std::vector<std::pair<int, Wid>> team() const {
        std::vector<std::pair<int, Wid>> members;
        for (const CardPtr& card : cards.getTeamByIndex(1)) members.emplace_back(card->getId(), card->getWid());
        return members;
    }

    CardManager& cards = player().getCardManager();

private:
    void add(int kind, Wid wid, int level) {
        cs::CardRecord record;
        record.set_id(kind);
        record.set_wid(wid);
        record.set_lvl(level);
        cards.createPlayerCard(record);
    }
};

TEST_F(GuideProgressTest, ATextThatHoldsNothingIsReplacedByAFreshStart) {
    // Empty text and broken JSON both count as no progress. The constructor stores the fresh start
    // at once, which is the single request counted below.
    for (const char* text : {"", "{not json"}) {
        EXPECT_EQ(storedAs(text).episode, Episode::Opening);
        EXPECT_THAT(sent(), SizeIs(1));
        EXPECT_EQ(player().getPlayerExtendInfo(), R"({"StoryEpisode":0 , "guideVersion":1003})");
    }
}

TEST_F(GuideProgressTest, AnotherVersionTurnsTheTutorialOffAndIsNeverRewritten) {
    // Unlike broken JSON, these texts parse but lack the expected version, or are no object at
    // all. Even archiveEpisode, which otherwise stores the next episode, must send nothing for
    // them.
    for (const char* text : {R"({"StoryEpisode":7,"guideVersion":1002})", "{}", "[1]", "5"}) {
        GuideProgress progress = storedAs(text);
        progress.archiveEpisode();
        EXPECT_EQ(progress.episode, Episode::Off) << text;
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(GuideProgressTest, StoringKeepsOtherKeysAndAnEpisodeThatIsNoNumberReadsZero) {
    EXPECT_EQ(storedAs(R"({"StoryEpisode":7,"guideVersion":1003})").episode, Episode::FirstMarch);
    // A missing key, a text and a fraction each read as 0. archiveEpisode then stores the episode
    // that follows, so all three end at 1 with "other" untouched.
    for (const char* episode : {"", R"("StoryEpisode":"7",)", R"("StoryEpisode":1.5,)"}) {
        storedAs(fmt::format(R"({{{}"guideVersion":1003,"other":[1]}})", episode)).archiveEpisode();
        EXPECT_EQ(player().getPlayerExtendInfo(), R"({"StoryEpisode":1,"guideVersion":1003,"other":[1]})");
        EXPECT_THAT(sent(), ElementsAre(HasSubstr("CLIENT_EXTEND_REQ")));
    }
}

TEST_F(GuideProgressTest, RepairsFollowTheCards) {
    // Cards decide where an episode lands. Episode 16 stays while card 1 is the spare, goes to 17
    // when it is card 11, and to 19 with no spare. Episode 18 stays while 11 is outside the team,
    // and becomes 19 once 11 is in it or six cards fill it.
    const struct {
        int episode;
        std::vector<int> team, spare;
        int expected;
    } cases[] = {
        {2, {492}, {}, 2},
        {2, {}, {}, 2},
        {4, {492}, {1}, 5},
        {4, {492, 1, 2}, {3}, 6},
        {5, {492}, {492}, 6},
        {10, {492}, {1, 2, 3}, 10},
        {11, {492}, {1, 2, 492}, 12},
        {11, {492, 1, 2}, {3}, 10},
        {10, {492, 1, 2, 3}, {4}, 12},
        {15, {492}, {}, 15},
        {16, {492}, {1}, 16},
        {16, {492}, {11}, 17},
        {16, {492}, {}, 19},
        {18, {492}, {11}, 18},
        {18, {492, 11}, {}, 19},
        {18, {492, 1, 2, 3, 4, 5}, {11}, 19},
        {3, {}, {}, 3},
        {19, {}, {}, 19},
        {22, {}, {}, 22},
    };
    setBaseInfo(fmt::format("XLReel: 2 NextFreeAwardTime: {}", now() + 1000));
    for (const auto& c : cases) {
        own(c.team, c.spare);
        EXPECT_EQ(repaired(c.episode), c.expected) << "case " << &c - cases;
    }
}

TEST_F(GuideProgressTest, RepairsFollowTheLeadersLevelThePurseAndTheCampaign) {
    // Unlike in the table above, the cards are level 1, XLReel is 1 and the free recruit time has
    // passed. Episode 2 now falls back to 1, and episode 4 stays although a spare card is there.
    own({492}, {11}, 1);
    setBaseInfo("XLReel: 1 NextFreeAwardTime: 0");
    EXPECT_EQ(repaired(2), 1);
    EXPECT_EQ(repaired(4), 4);
    EXPECT_EQ(repaired(17), 18);

    // The frontier settles whole groups of episodes. At 11, episodes 6 to 9 become 6 and 12 to 14
    // become 12; at 13 the same groups become 10 and 15.
    const struct { int frontier, first, second; } cases[] = {{11, 6, 12}, {12, 10, 12}, {13, 10, 15}};
    for (const auto& c : cases) {
        player().getLevelManager().setMaxSectionInfo(c.frontier, 1, 1, 0);
        for (const int episode : {6, 7, 8, 9}) EXPECT_EQ(repaired(episode), c.first);
        for (const int episode : {12, 13, 14}) EXPECT_EQ(repaired(episode), c.second);
    }
}

TEST_F(GuideProgressTest, AHookRunsInItsEpisodesAndAtItsNodeAndMayEndTheEpisode) {
    // battle.chase covers several episodes, from Opening to LevelGift, whereas map.story also
    // depends on the node: in FirstMarch it is found at 901100 but not at 901101.
    const struct {
        std::string_view hook;
        Episode episode;
        int node;
        bool runs;
    } cases[] = {
        {"battle.chase", Episode::Opening, 0, true},       {"battle.chase", Episode::LevelGift, 0, true},
        {"battle.chase", Episode::Strengthen, 0, false},   {"battle.chase", Episode::Off, 0, false},
        {"map.story", Episode::FirstMarch, 901100, true},  {"map.story", Episode::FirstMarch, 901101, false},
        {"map.story", Episode::SecondMarch, 901101, true}, {"map.firstFight", Episode::FirstFight, 901100, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findGuideHook(c.hook, c.episode, c.node) != nullptr, c.runs) << c.hook << " " << c.node;
    }

    GuideProgress progress = storedAs(R"({"StoryEpisode":1,"guideVersion":1003})");
    ASSERT_TRUE(progress.reach("map.firstFight"));
    EXPECT_EQ(progress.episode, Episode::Dialogue);
    EXPECT_EQ(player().getPlayerExtendInfo(), R"({"StoryEpisode":2,"guideVersion":1003})");
    // The first call moved the episode from 1 to 2 and stored it, so the hook no longer fits and a
    // second call must change nothing.
    EXPECT_FALSE(progress.reach("map.firstFight"));
    EXPECT_EQ(progress.episode, Episode::Dialogue);
}

TEST_F(GuideProgressTest, AfterAMarchAWoundedCardCallsForACureElseHomeOrARetry) {
    own({1, 2});
    GuideProgress progress(player());
    progress.episode = Episode::FirstHealing;
    using enum GuideProgress::AfterMarch;
    EXPECT_EQ(progress.afterMarch(1, true), Home);
    EXPECT_FALSE(progress.isCureDue());
    EXPECT_EQ(progress.afterMarch(1, false), Retry);
    EXPECT_EQ(progress.episode, campaignEpisodeOf(1));

    // With 49 of 100 hit points this card counts as wounded, though it is in no team. Now false
    // gives Cure instead of Retry, and true gives Story instead of Home.
    cards.createPlayerCard(messageOf<cs::CardRecord>("ID: 3 WID: 800 Lvl: 1 Hp: 49 MaxHp: 100"));
    const CardPtr hurt = cards.getCardByWid(800);
    progress.episode = Episode::FirstHealing;
    EXPECT_EQ(progress.afterMarch(1, false), Cure);
    EXPECT_EQ(progress.afterMarch(1, true), Story);
    EXPECT_EQ(progress.episode, Episode::FirstHealing) << "only a retry rewinds";
    EXPECT_TRUE(progress.isCureDue());

    // Healed before the healing comes: the cure stays due until the healing screens take it.
    hurt->setHp(100);
    EXPECT_FALSE(progress.checkCureDue());
    EXPECT_TRUE(progress.isCureDue());
    EXPECT_TRUE(progress.takeCureDue());
    EXPECT_FALSE(progress.isCureDue());
}

using StorySkeleton = GuideProgressTest;

TEST_F(StorySkeleton, TheStorysGuideNumbersAreTheTablesEpisodeByEpisode) {
    std::map<int, std::map<int, int>> told;  // episode, then line, to guide number
    for (const auto& line : db::storyDef) {
        if (line.guide != 0) told[line.sn / 100][line.sn] = line.guide;
    }
    std::map<int, std::vector<int>> story;
    for (const auto& [episode, lines] : told) {
        for (const auto& [sn, guide] : lines) story[episode].push_back(guide);
    }
    std::map<int, std::vector<int>> skeleton;
    for (const StoryGuide& entry : storyGuides()) skeleton[static_cast<int>(entry.episode)].push_back(entry.guide);
    EXPECT_EQ(story, skeleton);
    EXPECT_EQ(findStoryGuide(9)->road, 901202);
    EXPECT_EQ(findStoryGuide(9)->hook, StoryHook::MarchTaughtRoad);
    EXPECT_FALSE(findStoryGuide(0));
    EXPECT_EQ(guideStepOf("cure.slot"), 15);
    EXPECT_EQ(guideStepOf("curePicker.pick"), 16);
    EXPECT_EQ(guideStepOf("cure.slots"), std::nullopt) << "no step starts for a name that has none";
}

using LentCards = GuideProgressTest;

TEST_F(LentCards, FillOnlyTheEmptyPlacesOnce) {
    using testing::Pair;
    own({492, 1, 2});
    // The second call must find no empty place and add nothing. A lent card's kind follows its
    // place, 20003 being the fourth, while world ids may leave gaps: 703 is passed over.
    initGuidTeam(cards);
    initGuidTeam(cards);
    EXPECT_THAT(team(), ElementsAre(Pair(492, 700), Pair(1, 701), Pair(2, 702), Pair(20003, 704), Pair(20004, 705),
                                    Pair(20005, 706)));
    EXPECT_EQ(cards.getCardByWid(706)->getLv(), 6);
}

TEST_F(LentCards, NeverTakeAnOwnedWorldId) {
    own({}, {1, 2});
    initGuidTeam(cards);
    EXPECT_EQ(team().front(), std::pair(10000, Wid{702}));

    // Ids 700 to 703 are owned, so the card lent to the second place has to take 704.
    own({492}, {1, 2, 3});
    initGuidTeam(cards);
    EXPECT_EQ(team().at(1), std::pair(20001, Wid{704}));
    EXPECT_EQ(cards.getCardByWid(702)->getId(), 2);
}

using StoryCast = GuideProgressTest;

TEST_F(StoryCast, CodesGiveAPortraitAndAName) {
    // A left code of 0 leaves the speaking to the right side. On the left, positive codes are card
    // kinds and serve as their own portrait, while negative ones are roles: -1 is the player, -2
    // the leader, and -3 gives neither name nor portrait.
    const struct {
        int left, right;
        std::optional<int> portrait;
        std::string name;
    } cases[] = {
        {0, 2011, {}, "BOSS"}, {0, 11, {}, ""},     {-1, 0, {}, "Liu"},  {-2, 0, 492, "趙雲"},
        {-3, 0, {}, ""},       {11, 0, 11, "關平"}, {2011, 0, 2011, ""},
    };
    own({492});
    db::StoryDef line = *db::storyDef.begin();
    for (const auto& c : cases) {
        line.left = c.left;
        line.right = c.right;
        EXPECT_EQ(storyPortrait(player(), c.left), c.portrait) << c.left;
        EXPECT_EQ(storySpeaker(player(), line), c.name) << c.left;
    }
    own({});
    EXPECT_EQ(storyPortrait(player(), StoryRole::kLeader), std::nullopt);
}

TEST_F(StoryCast, PlaceholdersTakeTheTitleOrElseTheNameAsItStands) {
    db::StoryDef line = *db::storyDef.begin();
    line.dialog = "%s, %s!";
    line.placeholder = 2;
    push(MSG_TYPE::NAME_CHG_RES, "Title: 2");
    EXPECT_EQ(storyDialog(player(), line), fmt::format("{0}, {0}!", PLAYERTITLE[2]));
    push(MSG_TYPE::NAME_CHG_RES, "Title: 6");
    push(MSG_TYPE::NAME_CHG_RES, R"(Name: "%s%n")");
    EXPECT_EQ(storyDialog(player(), line), "%s%n, %s%n!");
}

using RandomNames = GuideProgressTest;

TEST_F(RandomNames, OnlyTheFirstMayBeLong) {
    size_t longestFirst = 0, longestDrawn = 0;
    // The names are random, so the lower bound needs one long name to turn up in 3000 draws.
    // Lengths are in bytes: 24 hold eight UTF-8 characters of three bytes.
    for (int i = 0; i < 3000; ++i) {
        longestFirst = std::max(longestFirst, randomName().size());
        longestDrawn = std::max(longestDrawn, getNameByNameLib().size());
    }
    EXPECT_GT(longestFirst, 24u);
    EXPECT_LE(longestDrawn, 24u);
}

}  // namespace
}  // namespace game
