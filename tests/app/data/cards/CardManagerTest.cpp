/*
 * Exercises the player's card bag through server messages and direct calls: teams, growth, cures,
 * sort orders and the card book. The cards are shared objects found by world id, while teams and
 * cure slots refer to them by that id, so a removed card has to vanish from each of them. Requests
 * change nothing locally. State moves when the answer arrives with Succ 0, and the events tell the
 * screens. Teams and cure slots count from 0 in messages and from 1 in the manager, which is easy
 * to mix up when adding a case.
 */
#include "app/data/cards/CardManager.h"

#include "app/data/login/MainPlayer.h"
#include "proto/growth.pb.h"
#include "proto/team.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Reduces a list to its world ids, so that a check covers both the members and their order.
std::vector<Wid> widsOf(const CardList& cards) {
    std::vector<Wid> wids;
    for (const CardPtr& card : cards) wids.push_back(card->getWid());
    return wids;
}

class CardManagerTest : public LoggedInTest {
protected:
    // Gives 0 for a card in no team.
    int teamOf(Wid wid) { return cards.getCardByWid(wid)->getTeamIndex(); }
    // wireSlot counts from 0 as in the message, so slot 0 here is slot 1 in the manager's getters.
    // The end time is absolute, worked out from the current time.
    void startCure(int wireSlot, Wid wid, int seconds) {
        cards.addCardCureInfo(wireSlot,
                              messageOf<cs::CureRecord>(fmt::format("WID: {} EndTime: {}", wid, now() + seconds)));
    }

    CardManager& cards = player().getCardManager();
};

TEST_F(CardManagerTest, LineUpRequestsCarryEveryFieldAndChangeNothing) {
    cards.sendAddTeamPlayer(1, 103);
    cards.sendLeaveTeam(2, 102);
    cards.changeTeamInfo(1, 101, 104);
    // World id 999 is no card, so no fourth request goes out.
    cards.changeTeamInfo(1, 101, 999);
    EXPECT_THAT(sent(),
                ElementsAre("TEAM_REQ Op: 1 PkgCardID: 3 PkgCardWID: 103 TeamCardID: 0 TeamCardWID: 0 TeamIdx: 0",
                            "TEAM_REQ Op: 2 PkgCardID: 0 PkgCardWID: 0 TeamCardID: 2 TeamCardWID: 102 TeamIdx: 1",
                            "TEAM_REQ Op: 3 PkgCardID: 4 PkgCardWID: 104 TeamCardID: 1 TeamCardWID: 101 TeamIdx: 0"));
    EXPECT_THAT(widsOf(cards.getTeamByIndex(1)), ElementsAre(101, 102));
}

TEST_F(CardManagerTest, AFormerMemberIsFreeOnlyIfNoOtherTeamListsIt) {
    const auto& changes = watch(cards, EVENT_CODE::UPDATETEAM);
    // Index 1 in the message is team 2. Card 102 now stands in both teams, and her own index names
    // the one set last.
    push(MSG_TYPE::TEAM_RES, "TeamIdx: 1 Team { TeamCards { WID: 103 } TeamCards { WID: 102 } }");
    EXPECT_THAT(widsOf(cards.getTeamByIndex(2)), ElementsAre(103, 102));
    EXPECT_EQ(teamOf(102), 2);

    // A refused answer and a team index out of range change nothing and raise no event, hence two
    // changes and not four.
    push(MSG_TYPE::TEAM_RES, "Succ: 1 TeamIdx: 1");
    push(MSG_TYPE::TEAM_RES, "TeamIdx: 5");
    // Both former members leave team 2. Card 102 falls back to team 1, which still lists her, and
    // 103, listed nowhere else, becomes free.
    push(MSG_TYPE::TEAM_RES, "TeamIdx: 1 Team { TeamCards { WID: 104 } }");
    EXPECT_EQ(std::tuple(teamOf(102), teamOf(103), teamOf(104)), std::tuple(1, 0, 2));
    EXPECT_THAT(changes, ElementsAre(FieldsAre(2), FieldsAre(2)));
}

TEST_F(CardManagerTest, ATeamListsOnlyTheCardsStillInTheBag) {
    cards.removeCard(101);
    EXPECT_THAT(widsOf(cards.getTeamByIndex(1)), ElementsAre(102));
    // Keeps the order asked for and skips ids without a card.
    EXPECT_THAT(widsOf(cards.cardsOf({104, 999, 103})), ElementsAre(104, 103));
    EXPECT_THAT(cards.getTeamByIndex(0), IsEmpty());
}

TEST_F(CardManagerTest, ATeamTakesOneCardOfAGroupUnlessSheReplacesHerOwnGroup) {
    setCard("WID: 105 ID: 113 Lvl: 1");  // of the group of 102, who is in team 1
    const PlayerCard& twin = *cards.getCardByWid(105);
    EXPECT_TRUE(cards.isGroupOnTeam(1, twin, 0));
    // The last argument is the member to be replaced. Taking the place of 101 would leave 102 of
    // the same group beside the twin, but taking the place of 102 does not.
    EXPECT_TRUE(cards.isGroupOnTeam(1, twin, 101));
    EXPECT_FALSE(cards.isGroupOnTeam(1, twin, 102));
    EXPECT_FALSE(cards.isGroupOnTeam(2, twin, 0));
    EXPECT_FALSE(cards.isGroupOnTeam(1, *cards.getCardByWid(103), 0));
    EXPECT_FALSE(cards.isGroupOnTeam(1, *cards.getCardByWid(102), 0)) << "a member swaps places";
}

TEST_F(CardManagerTest, AStrengtheningUsesUpItsMaterialsOnlyWhenItSucceeds) {
    const auto& answers = watch(cards, EVENT_CODE::UPDATESTREN);
    // A failed attempt must keep 103 in the bag and raise no event.
    push(MSG_TYPE::CARD_STREN_RES, "Succ: 3 StuffCards { CardWID: 103 }");
    EXPECT_TRUE(cards.getCardByWid(103));
    push(MSG_TYPE::CARD_STREN_RES, "Succ: 0 StuffCards { CardWID: 103 } StuffCards { CardWID: 104 }");
    EXPECT_FALSE(cards.getCardByWid(103));
    EXPECT_FALSE(cards.getCardByWid(104));
    EXPECT_THAT(answers, SizeIs(1));
}

TEST_F(CardManagerTest, TheGrowthAnswersReachTheCardsWhateverIsOnScreenAndOnlyWhenTheySucceed) {
    const auto& drawn = watch(cards, EVENT_CODE::UPDATESTUNT);
    const auto& trained = watch(cards, EVENT_CODE::UPDATETRAIN);
    const auto& activated = watch(cards, EVENT_CODE::UPDATESKILL);
    const auto& evolved = watch(cards, EVENT_CODE::UPDATEEVOLVE);
    // Neither the refused draw nor the one for an unknown card reaches a card or raises an event.
    push(MSG_TYPE::CARD_STUNT_RES, "Succ: 2 CardWID: 103 Ones { ID: 4 }");
    push(MSG_TYPE::CARD_STUNT_RES, "Succ: 0 CardWID: 999 Ones { ID: 4 }");
    EXPECT_THAT(cards.getCardByWid(103)->getStuntIdLists(), IsEmpty());
    push(MSG_TYPE::CARD_STUNT_RES, "Succ: 0 CardWID: 103 Ones { ID: 4 } Ones { ID: 30 Lock: 1 }");
    EXPECT_THAT(cards.getCardByWid(103)->getStuntIdLists(), ElementsAre(4, 30));
    EXPECT_TRUE(cards.getCardByWid(103)->isStuntLock(30));
    EXPECT_THAT(drawn, ElementsAre(103));

    // The three refused answers come first, so one that slipped through would show up as a second
    // event.
    push(MSG_TYPE::CARD_XL_RES, "Succ: 1 Exp: 120");
    push(MSG_TYPE::CARD_ACTIVE_RES, "Succ: 1");
    push(MSG_TYPE::CARD_EVOLVE_RSP, "Succ: 1");
    push(MSG_TYPE::CARD_XL_RES, "Succ: 0 Exp: 120");
    push(MSG_TYPE::CARD_ACTIVE_RES, "Succ: 0");
    push(MSG_TYPE::CARD_EVOLVE_RSP, "Succ: 0");
    EXPECT_THAT(trained, ElementsAre(120));
    EXPECT_THAT(activated, SizeIs(1));
    EXPECT_THAT(evolved, SizeIs(1));
}

TEST_F(CardManagerTest, SumsATeam) {
    // Position 6 is past the end of a team of two, so the card is appended and becomes the third
    // member.
    cards.addTeamPlayer(104, 1, 6);
    EXPECT_EQ(cards.getTeamPlayerByIndex(1, 3)->getWid(), 104);
    EXPECT_EQ(cards.getTeamPlayerTotalLv(1), 13);
    // A march costs 3 plus the cost of each member. The three members together cost three times as
    // much as kind 1, and the empty team 3 still pays the 3.
    EXPECT_EQ(cards.getTeamPlayerCostTotalTili(1), 3 + 3 * db::cardDef.find(1)->costTili);
    EXPECT_EQ(cards.getTeamPlayerCostTotalTili(3), 3);
}

TEST_F(CardManagerTest, ChangeMessagesAddUpdateInPlaceAndRemove) {
    const auto& updates = watch(cards, EVENT_CODE::UPDATECARD);
    const auto& removals = watch(cards, EVENT_CODE::REMOVECARD);
    // Held across the changes to show that an update writes into the same object. Replacing the
    // object would leave the holder with the old level.
    const CardPtr held = cards.getCardByWid(101);
    EXPECT_TRUE(cards.isNewCard(1));
    push(MSG_TYPE::CARD_INFO_CHG, "Op: 2 Card { ID: 1 WID: 105 Lvl: 1 }");
    EXPECT_FALSE(cards.isNewCard(1));
    // Adding a known world id updates that card to level 2 instead of listing it twice.
    push(MSG_TYPE::CARD_INFO_CHG, "Op: 2 Card { ID: 1 WID: 105 Lvl: 2 }");  // the same card, added again
    setCard("ID: 1 WID: 101 Lvl: 9");
    setCard("ID: 6 WID: 106 Lvl: 1");
    push(MSG_TYPE::CARD_INFO_CHG, "Op: 1 Card { WID: 103 }");
    // Removing an unknown card changes nothing in the bag but still raises the event, so two
    // removals are counted. The unknown operation 7 leaves 104 in place.
    push(MSG_TYPE::CARD_INFO_CHG, "Op: 1 Card { WID: 999 }");
    push(MSG_TYPE::CARD_INFO_CHG, "Op: 7 Card { WID: 104 }");

    EXPECT_EQ(held->getLv(), 9);
    EXPECT_EQ(cards.getCardByWid(105)->getLv(), 2);
    EXPECT_THAT(widsOf(cards.getPlayerCardList()), ElementsAre(101, 102, 104, 105, 106));
    EXPECT_THAT(updates, ElementsAre(FieldsAre(std::nullopt), FieldsAre(std::nullopt), FieldsAre(101), FieldsAre(106)));
    EXPECT_THAT(removals, SizeIs(2));
}

TEST_F(CardManagerTest, ARemovedCardLeavesItsCureSlotAndIsSkippedInItsTeam) {
    startCure(0, 101, 60);
    // Removal frees the cure slot, and the team then skips the missing id: 102 leads and the count
    // is 1.
    cards.removeCard(101);
    EXPECT_THAT(cards.getCardCureInfo(), IsEmpty());
    EXPECT_EQ(cards.getTeamLeader(1)->getWid(), 102);
    EXPECT_EQ(cards.getTeamPlayerNum(1), 1);
}

TEST_F(CardManagerTest, ACureEndsWithItsTimeOrItsSlot) {
    startCure(0, 101, 5);
    startCure(1, 102, 60);
    // Slot 6 does not exist and 999 is no card, so two of the four cures are kept.
    startCure(6, 103, 60);
    startCure(2, 999, 60);
    EXPECT_THAT(cards.getCardCureInfo(), SizeIs(2));
    EXPECT_EQ(cards.getCardCureInfoByIndex(1)->cardWid, 101);
    // Milliseconds, although the message gives its end time in seconds.
    EXPECT_EQ(cards.getCardByWid(101)->getRestOfTime(), 5000);
    advance(5);
    EXPECT_FALSE(cards.isCardOnCure(101));
    EXPECT_TRUE(cards.isCardOnCure(102));
    // Slot 2 of the manager is slot 1 in the message, the one with 102.
    cards.removeCardCureInfo(2);
    EXPECT_FALSE(cards.isCardOnCure(102));
}

TEST_F(CardManagerTest, ACureAnswerSetsTheSlotsAndTheOpenCountWhateverIsOnScreen) {
    startCure(4, 104, 60);
    // Type 1 carries the full list of slots: the cure of 104, which it lacks, is gone, and index 1
    // becomes slot 2.
    push(MSG_TYPE::CARD_CURE_RES,
         fmt::format("Succ: 0 MsgType: 1 MaxGird: 3 One {{ Idx: 1 ID: 2 WID: 102 EndTime: {} }}", now() + 30));
    EXPECT_EQ(player().getOpenCureGrid(), 3);
    EXPECT_THAT(cards.getCardCureInfo(), ElementsAre(testing::Pair(2, FieldsAre(2, 102, now() + 30))));
    EXPECT_FALSE(cards.isCardOnCure(104));

    // Type 3 has no list and changes just the open count, so the cure of 102 must survive it.
    push(MSG_TYPE::CARD_CURE_RES, "Succ: 0 MsgType: 3 MaxGird: 4");
    EXPECT_EQ(player().getOpenCureGrid(), 4);
    EXPECT_THAT(cards.getCardCureInfo(), SizeIs(1));
    // Refused, so neither the count of 6 nor the empty list is taken over.
    push(MSG_TYPE::CARD_CURE_RES, "Succ: 7 MsgType: 1 MaxGird: 6");
    EXPECT_EQ(player().getOpenCureGrid(), 4);
    EXPECT_THAT(cards.getCardCureInfo(), SizeIs(1));
}

TEST_F(CardManagerTest, ACureThatRunsOutHealsTheCardAndEmptiesItsSlotOnTime) {
    setCard("WID: 101 ID: 1 Lvl: 1 Hp: 40 MaxHp: 100");
    setCard("WID: 102 ID: 2 Lvl: 1 Hp: 10 MaxHp: 100");
    const auto& ended = watch(cards, CardManager::kCureEnded);
    startCure(0, 101, 5);
    startCure(2, 102, 9);
    advance(2.5);
    // The time left of a slot follows the clock exactly, at 5 - 2.5 seconds.
    EXPECT_NEAR(static_cast<double>(cards.cureMillisecondsLeft(1)), 2500, 20);
    EXPECT_NEAR(static_cast<double>(cards.cureMillisecondsLeft(3)), 6500, 20);
    EXPECT_EQ(cards.cureMillisecondsLeft(2), 0);
    // The cures are charged once a second, not every frame.
    EXPECT_NEAR(static_cast<double>(cards.getCardByWid(101)->getRestOfTime()), 3000, 20);

    // 4.9 seconds in all, just before the end: a cure must not heal early, even by part of a
    // second.
    advance(2.4);
    EXPECT_EQ(cards.getCardByWid(101)->getHp(), 40);
    EXPECT_THAT(ended, IsEmpty());
    // 5.1 seconds in all. The card is healed to her MaxHp, the slot is emptied, and the event
    // carries the slot number, while the other cure runs on.
    advance(0.2);
    EXPECT_EQ(cards.getCardByWid(101)->getHp(), 100);
    EXPECT_FALSE(cards.getCardCureInfoByIndex(1));
    EXPECT_THAT(ended, ElementsAre(1));
    EXPECT_EQ(cards.getCardByWid(102)->getHp(), 10);

    advance(4);
    EXPECT_EQ(cards.getCardByWid(102)->getHp(), 100);
    EXPECT_THAT(cards.getCardCureInfo(), IsEmpty());
    EXPECT_THAT(ended, ElementsAre(1, 3));
}

TEST_F(CardManagerTest, TheHealingHintIsForBeginnersWithABrokenCardOutOfCure) {
    const char* broken = "ID: 3 WID: 103 Lvl: 1 Hp: 49 MaxHp: 100";
    setCard(broken);
    EXPECT_FALSE(cards.isNewCureCard());
    setBaseInfo("Lvl: 9");
    setCard(broken);
    EXPECT_TRUE(cards.isNewCureCard());
    startCure(0, 103, 60);
    // Works the hint out again now that the one broken card is being cured.
    cards.newCureJudge();
    EXPECT_FALSE(cards.isNewCureCard());
    EXPECT_FALSE(cards.cureListEmpty());
}

TEST_F(CardManagerTest, SortsByEachOrder) {
    // Kinds 2 and 101 are of type 2, kind 1 of type 4; kinds 10 and 101 have two stars; 101 alone has quality 2.
    push(MSG_TYPE::ROLE_DETAIL_INFO_RES, R"(Card {
        Cards { ID: 1 WID: 5 Lvl: 7 Hp: 9 MaxHp: 10 } Cards { ID: 1 WID: 1 Lvl: 12 Hp: 1 MaxHp: 3 }
        Cards { ID: 2 WID: 2 Lvl: 7 } Cards { ID: 10 WID: 3 Lvl: 7 Hp: 3 MaxHp: 10 }
        Cards { ID: 101 WID: 4 Lvl: 1 Hp: 5 MaxHp: 5 } })");
    // Cards 5, 2 and 3 share level 7, and both level sorts list them as 3, 2, 5: the direction
    // turns the levels, not the ties.
    const std::pair<std::function<CardList(CardManager&)>, std::vector<Wid>> cases[] = {
        {&CardManager::sortByCardLvDown, {1, 3, 2, 5, 4}},   {&CardManager::sortByCardLvUp, {4, 3, 2, 5, 1}},
        {&CardManager::sortByCardTypeDown, {1, 5, 3, 4, 2}}, {&CardManager::sortByCardTypeUp, {4, 2, 3, 1, 5}},
        {&CardManager::sortByQualityUp, {3, 5, 2, 1, 4}},    {&CardManager::sortByQualityDown, {4, 3, 5, 2, 1}},
        {&CardManager::sortByInjuredLevel, {3, 1, 5, 2, 4}},
    };
    // The cases run on one manager, where a sort may start from the order the last one left, so
    // moving a case can change how ties come out.
    for (const auto& [sort, order] : cases) EXPECT_EQ(widsOf(sort(cards)), order);
    EXPECT_THAT(widsOf(cards.getPlayerCardListByCareer(CAREER::BAIREN)), ElementsAre(2, 4));
    // Whatever the sorts did, the bag keeps the order the cards came in.
    EXPECT_THAT(widsOf(cards.getPlayerCardList()), ElementsAre(5, 1, 2, 3, 4));
}

TEST_F(CardManagerTest, ASortStartsFromTheLastSortsOrderAndANewCardComesLast) {
    // Twins that no sort by quality can tell apart, come in the opposite order to their world ids.
    const auto twin = [&](Wid wid) {
        cards.createPlayerCard(messageOf<cs::CardRecord>(fmt::format("ID: 5 WID: {} Lvl: 3", wid)));
    };
    const auto twins = [](const CardList& sorted) {
        std::vector<Wid> wids = widsOf(sorted);
        // Drops the cards from the login, so that the checks see the twins 7 to 9 alone.
        std::erase_if(wids, [](Wid wid) { return wid < 7 || wid > 9; });
        return wids;
    };
    twin(9);
    twin(8);
    EXPECT_THAT(twins(cards.sortByCardLvUp()), ElementsAre(8, 9)) << "the level sort ends ties by world id";
    // Quality cannot part the twins, so they keep the order of the level sort and not the 9, 8 of
    // the bag.
    EXPECT_THAT(twins(cards.sortByQualityDown()), ElementsAre(8, 9));
    // Joins the end of the sorted list without a new sort, although her id is the lowest.
    twin(7);
    EXPECT_THAT(twins(cards.getSortedCardList()), ElementsAre(8, 9, 7));
    EXPECT_THAT(twins(cards.sortByQualityDown()), ElementsAre(8, 9, 7));
    EXPECT_THAT(twins(CardManager::byQualityDown(cards.getPlayerCardList())), ElementsAre(9, 8, 7))
        << "a copy sorted apart from the manager keeps its own order";
}

TEST_F(CardManagerTest, TheBookOnlyOpens) {
    // An optional that holds false is itself true in a condition, so the value is compared. False
    // means a closed page, and no value means an unknown kind.
    EXPECT_EQ(cards.isCardInBook(5), false);
    // Opens page 5 and skips the unknown kind. Kind 1 is not in the message and stays open, so the
    // list adds to the book and does not replace it.
    push(MSG_TYPE::TUJIAN_RES, "CardID: 5 CardID: 987654");
    EXPECT_THAT(cards.getCardBookInfo(db::cardDef.find(5)->bookIndex), testing::Optional(FieldsAre(5, true)));
    EXPECT_EQ(cards.isCardInBook(1), true);
    EXPECT_EQ(cards.isCardInBook(987654), std::nullopt);
}

}  // namespace
}  // namespace game
