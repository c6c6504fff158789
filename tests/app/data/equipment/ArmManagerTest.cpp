/*
 * Drives the player's bag of arms with the messages a server would push and checks the bag, the
 * requests sent and the events announced. ARM_INFO_CHG messages change the bag, while ARM_RES
 * messages answer a request to put an arm on or take it off. The answer does not name the card, so
 * the manager has to remember the request until it is answered, refused or lost with the link.
 * Events are gathered by watch, which must be called before the messages it is to catch.
 */
#include "app/data/equipment/ArmManager.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "proto/equipment.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

/// The bag holds a weapon, a horse, a later weapon and armour, as world ids 1 to 4.
class ArmManagerTest : public LoggedInTest {
protected:
    // The bag is filled by the same pushed message that later tests use to change it. The order
    // matters: the world ids follow it, and the tests compare the bag as a sequence.
    ArmManagerTest() {
        int wid = 0;
        for (const int id : {100110, 190010, 100310, 150110}) {
            change(fmt::format("Op: 2 Arm {{ ArmID: {} WID: {} Star: 5 }}", id, ++wid));
        }
    }

    void change(const std::string& fields) { push(MSG_TYPE::ARM_INFO_CHG, fields); }
    std::vector<Wid> wids() const {
        std::vector<Wid> wids;
        for (const Arm& arm : arms.getArmList()) wids.push_back(arm.getWid());
        return wids;
    }

    ArmManager& arms = player().getArmManager();
};

TEST(ArmTest, ListsOnlyTheBonusesAboveZero) {
    db::ArmDef row;
    row.hp = -3;
    row.hit = 4;
    row.luck = 200;
    // The negative bonus and the fields left at their defaults are missing from the list.
    EXPECT_THAT(Arm(row, 1).getTotalAttrInfo(), ElementsAre(FieldsAre(MESSAGE_CARD_ATTR::MINGZHONG, 4, 6),
                                                            FieldsAre(MESSAGE_CARD_ATTR::XINGYUN, 200, 9)));
}

TEST_F(ArmManagerTest, FollowsEachKindOfChangeAndAnnouncesAll) {
    const auto& changes = watch(arms, EVENT_CODE::CHGARM);
    // Each step starts from the bag the step before it left. Op 4 puts the new arm at the end and
    // takes out the one named by Swap; without a Swap nothing changes, and a Swap that is not in
    // the bag still lets the arm in. Adding a world id twice, an unknown ArmID or an unknown Op
    // leaves the bag as it was.
    const std::pair<const char*, std::vector<Wid>> steps[] = {
        {"Op: 4 Arm { ArmID: 100210 WID: 5 } Swap { WID: 2 }", {1, 3, 4, 5}},
        {"Op: 4 Arm { ArmID: 100210 WID: 6 }", {1, 3, 4, 5}},
        {"Op: 4 Arm { ArmID: 100210 WID: 7 } Swap { WID: 99 }", {1, 3, 4, 5, 7}},
        {"Op: 1 Arm { WID: 3 }", {1, 4, 5, 7}},
        {"Op: 2 Arm { ArmID: 100210 WID: 7 }", {1, 4, 5, 7}},
        {"Op: 2 Arm { ArmID: 987654 WID: 8 }", {1, 4, 5, 7}},
        {"Op: 9 Arm { WID: 1 }", {1, 4, 5, 7}},
    };
    for (const auto& [fields, bag] : steps) {
        change(fields);
        EXPECT_EQ(wids(), bag) << fields;
    }
    // One event for each message, with the world id the message named, even when the bag did not
    // change. That is why 7 appears twice and 6 and 8 appear at all.
    EXPECT_THAT(changes, ElementsAre(5, 6, 7, 3, 7, 8, 1));
}

TEST_F(ArmManagerTest, TheStarIsTheDefinitionsUntilAChangeOfInfo) {
    const db::ArmDef& row = *db::armDef.find(100110);
    // The fixture pushed this arm with Star: 5, but an arm that is added takes its star from its
    // definition.
    EXPECT_EQ(arms.getArmByWid(1)->getStar(), row.star);
    // Op 3 takes over the star alone: the different ArmID sent with it does not change which arm
    // this is.
    change("Op: 3 Arm { ArmID: 100310 WID: 1 Star: 4 }");
    EXPECT_EQ(arms.getArmByWid(1)->getStar(), 4);
    EXPECT_EQ(arms.getArmByWid(1)->getName(), row.name);
}

TEST_F(ArmManagerTest, SortsByTypeAndThenByDescendingId) {
    arms.sortByArmTypeUp();
    // Weapons come first, 100310 before 100110, then the armour and last the horse.
    EXPECT_THAT(wids(), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(arms.getArmListByType(ArmType::Weapon), SizeIs(2));
}

TEST_F(ArmManagerTest, PutsOnOnlyWhatIsInTheBagAndPassesOnOnlySuccess) {
    EXPECT_FALSE(arms.sendPutOn(99, 1, 101, 0));
    EXPECT_TRUE(arms.sendPutOn(3, 1, 101, 2));
    // The refused call for 99 sent nothing. The ArmID is not an argument, so it was looked up in
    // the bag by world id.
    EXPECT_THAT(sent(), ElementsAre("ARM_REQ ArmID: 100310 ArmWid: 3 CardID: 1 CardWid: 101 Idx: 2 MsgType: 1"));

    const auto& answers = watch(arms, EVENT_CODE::UPDATEARM);
    // Succ is 0 on success and can then be left out, so 1 is a refusal.
    push(MSG_TYPE::ARM_RES, "Succ: 1 Idx: 2");
    push(MSG_TYPE::ARM_RES, "Idx: 2 ArmID: 100310 ArmWid: 3");
    EXPECT_THAT(answers, testing::IsEmpty()) << "the refusal ended the request";
    EXPECT_TRUE(arms.sendPutOn(3, 1, 101, 2));
    push(MSG_TYPE::ARM_RES, "Idx: 2 ArmID: 100310 ArmWid: 3");
    ASSERT_THAT(answers, SizeIs(1));
    // The 101 is missing from the answer and comes from the request. The leading flag is true for
    // an arm taken off.
    EXPECT_THAT(answers[0], FieldsAre(false, 2, 100310, 3, 101));
}

// Whatever screen is up: the answer names no card, so the request that it answers says which one wears the arm.
TEST_F(ArmManagerTest, AnAcceptedChangeDressesTheCardOfTheBagThatTheRequestNamed) {
    setCard("ID: 1 WID: 101 MaxArmNum: 3");
    // Both cards are of the same kind, so a search by ID instead of WID could dress the wrong one.
    setCard("ID: 1 WID: 102 MaxArmNum: 3");
    const CardPtr card = player().getCardManager().getCardByWid(102);
    const auto& answers = watch(arms, EVENT_CODE::UPDATEARM);

    ASSERT_TRUE(arms.sendPutOn(1, 1, 102, 1));
    push(MSG_TYPE::ARM_RES, "MsgType: 1 Idx: 2 ArmID: 100110 ArmWid: 1");  // answers nothing that was asked
    push(MSG_TYPE::ARM_RES, "MsgType: 1 Idx: 1 ArmID: 100110 ArmWid: 1");
    // Idx 1 lands at key 2. Had the stray answer with Idx 2 been taken, there would be a key 3 as
    // well.
    EXPECT_THAT(card->getArm(), ElementsAre(testing::Key(2)));
    EXPECT_EQ(card->getArm().at(2).getWid(), 1);
    EXPECT_TRUE(player().getCardManager().getCardByWid(101)->getArm().empty());

    arms.sendPutDown(card->getArm().at(2), 1, 102, 1);
    push(MSG_TYPE::ARM_RES, "MsgType: 2 Idx: 1 ArmID: 100110 ArmWid: 1");
    EXPECT_TRUE(card->getArm().empty());
    EXPECT_THAT(answers, ElementsAre(FieldsAre(false, 1, 100110, 1, 102), FieldsAre(true, 1, 100110, 1, 102)));
}

// The link falls silent with a request on it and comes back: the answer to a later request dresses its own card.
TEST_F(ArmManagerTest, ARequestLostWithTheLinkTakesNoLaterAnswer) {
    setCard("ID: 1 WID: 101 MaxArmNum: 3");
    setCard("ID: 1 WID: 102 MaxArmNum: 3");
    ASSERT_TRUE(arms.sendPutOn(1, 1, 101, 1));
    push(MSG_TYPE::SYS_TIP, "");
    // The peer stops answering while 6.5 seconds pass on the test's clock. The login is scripted
    // after that, and the 20 seconds that follow leave room for the client to log in again, which
    // the assertion confirms before the test goes on.
    peer.ignoreAll();
    advance(6.5);
    scriptLogin();
    advance(20);
    ASSERT_EQ(delegate.acceptedLogins, 1);

    // The same arm and the same slot as in the lost request, so the answer would fit both. Card
    // 102 is dressed only if the first request was forgotten.
    ASSERT_TRUE(arms.sendPutOn(1, 1, 102, 1));
    push(MSG_TYPE::ARM_RES, "MsgType: 1 Idx: 1 ArmID: 100110 ArmWid: 1");
    CardManager& cards = player().getCardManager();
    EXPECT_TRUE(cards.getCardByWid(101)->getArm().empty());
    EXPECT_FALSE(cards.getCardByWid(102)->getArm().empty());
}

}  // namespace
}  // namespace game
