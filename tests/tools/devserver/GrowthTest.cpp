/*
 * Drives the ways a card grows or recovers: strengthening, training, evolving, breakthroughs,
 * stunts and cures. The fixture logs in before each test, and its helpers turn one request into a
 * success flag or an answer, while card and setCard go round the protocol to read or prepare a
 * record. Most tests try refusals first and a success last, then check the balance, so a refusal
 * that charged something would show in the total.
 */
#include <set>

#include "db/GrowthTables.h"
#include "devserver/features/battle/Army.h"
#include "proto/campaign.pb.h"
#include "proto/cards.pb.h"
#include "proto/growth.pb.h"
#include "proto/team.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

/// The veteran's team is 1 to 6. 7 and 8 are of kind 1, and 9 and 10 of kind 2, at levels 1 and 10.
class DevserverGrowth : public ServerTest {
protected:
    DevserverGrowth() { login(); }

    // Returns a copy, so a test that wants to see a later change has to call this again.
    cs::CardRecord card(int64_t wid) {
        cs::CardRecord record;
        withPlayer([&](Player& player) { record = player.card(wid); });
        return record;
    }
    // Merging overwrites the scalar fields named in the text, appends to repeated ones and leaves
    // the rest of the card as it was.
    void setCard(int64_t wid, const std::string& fields) {
        withPlayer([&](Player& player) { player.card(wid).MergeFrom(make<cs::CardRecord>(fields)); });
    }
    bool strengthen(int64_t target, std::initializer_list<int64_t> materials) {
        cs::CsCardStrenReq request;
        request.mutable_strencard()->set_cardwid(target);
        for (const int64_t wid : materials) request.add_stuffcards()->set_cardwid(wid);
        return zone->send(request).last<cs::CsCardStrenRes>().succ() == 0;
    }
    bool evolve(cs::EvolveOp operation) {
        const std::string fields = "Wid: 2 MsgType: " + std::to_string(operation);
        return send<cs::CardEvolveReq>(fields).last<cs::CardEvolveRsp>().succ() == 0;
    }
    bool breakThrough(const std::string& fields) {
        return send<cs::CardActiveReq>("CardWID: 10 " + fields).last<cs::CardActiveRes>().succ() == 0;
    }
    cs::CardStuntRes stunt(const std::string& fields) {
        return send<cs::CardStuntReq>("CardWID: 1 " + fields).last<cs::CardStuntRes>();
    }
    cs::CsCardCureRes cure(const std::string& fields) {
        return send<cs::CsCardCureReq>(fields).last<cs::CsCardCureRes>();
    }
};

TEST_F(DevserverGrowth, StrengtheningConsumesNothingUnlessEveryMaterialIsFree) {
    // Card 11 is wounded and put in cure so that it can serve below as a material that is not
    // free.
    setCard(11, "Hp: 1");
    ASSERT_EQ(cure("MsgType: 1 CardID { CardWID: 11 }").succ(), 0);
    EXPECT_FALSE(strengthen(9, {}));
    // The refused lists in turn hold the target itself, a duplicate, a team member and a card in
    // cure. Each also holds the free card 7, so consuming materials before checking the whole list
    // would drop the count below 36.
    EXPECT_FALSE(strengthen(9, {7, 9}));
    EXPECT_FALSE(strengthen(9, {7, 7}));
    EXPECT_FALSE(strengthen(9, {7, 2}));
    EXPECT_FALSE(strengthen(9, {7, 11}));
    EXPECT_EQ(account().cards().cards_size(), 36);

    EXPECT_TRUE(strengthen(9, {7, 8}));
    EXPECT_EQ(account().cards().cards_size(), 34);
    EXPECT_EQ(card(9).stren().wulilvl(), 1);
    EXPECT_EQ(card(9).stren().wuliexp(), 10);
}

TEST_F(DevserverGrowth, TrainingChargesTheShownPriceAndPushesAheadOfTheAnswer) {
    setCard(7, "Lvl: 7");
    EXPECT_EQ(send<cs::CardXlReq>("CardWID: 7").keys(), "CARD_INFO_CHG ROLE_INFO_CHG CARD_XL_RES");
    EXPECT_EQ(account().base().gold(), 1'000'000 - 157);
}

TEST_F(DevserverGrowth, EvolvingStopsAtEachUpgradeAndEndsInTheFinalForm) {
    // Flag is a bit mask of breakthroughs: 7 sets the bits of Idx 0, 1 and 2.
    setCard(2, "Flag: 7");
    withPlayer([](Player& player) {
        player.earn(kGold, 9'000'000);
        player.earn(kCrystal, 1'000'000);
    });
    for (const auto& [level, kind] : {std::pair{5, 327}, {8, 327}, {10, 402}}) {
        EXPECT_FALSE(evolve(cs::CARD_EVOLVE_TYPE_UPGRADE));
        // The body is empty because the request itself does the work. The loop ends at the first
        // refusal, which must come at levels 5, 8 and 10, where an upgrade is due.
        while (evolve(cs::CARD_EVOLVE_TYPE_EVOLVE)) {
        }
        EXPECT_EQ(card(2).evolvelvl(), level);
        EXPECT_TRUE(evolve(cs::CARD_EVOLVE_TYPE_UPGRADE));
        EXPECT_EQ(card(2).id(), kind);
    }
    EXPECT_FALSE(evolve(cs::CARD_EVOLVE_TYPE_EVOLVE));
    // The veteran's 1,000,000 and the 9,000,000 earned make 10,000,000. Spending 1,500,000 and
    // 6,250,000 leaves 2,250,000, so neither upgrades nor refusals may cost any further gold.
    EXPECT_EQ(account().base().gold(), 10'000'000 - 50 * 30'000 - 125 * 50'000);
}

TEST_F(DevserverGrowth, ABreakthroughNeedsItsCardAndHappensOnce) {
    // Idx 3 lies past the last breakthrough, card 9 is of the wrong kind for Idx 0, and card 10
    // cannot be used up on itself.
    EXPECT_FALSE(breakThrough("Idx: 3 UseCardWID: 7"));
    EXPECT_FALSE(breakThrough("Idx: 0 UseCardWID: 9"));
    EXPECT_FALSE(breakThrough("Idx: 1 UseCardWID: 7"));
    EXPECT_FALSE(breakThrough("Idx: 2 UseCardWID: 10"));
    EXPECT_TRUE(breakThrough("Idx: 0 UseCardWID: 7"));
    // Card 8 is of the same kind as the accepted card 7, so what refuses it is the bit already set
    // in Flag. The price of 1000 is therefore paid once.
    EXPECT_FALSE(breakThrough("Idx: 0 UseCardWID: 8"));
    EXPECT_EQ(card(10).flag(), 1);
    EXPECT_EQ(account().base().gold(), 1'000'000 - 1000);
}

TEST_F(DevserverGrowth, LearningKeepsLockedStuntsAndNeverGivesBothFormsOfOne) {
    stunt("MsgType: 1");
    EXPECT_NE(stunt("MsgType: 2 Idx: 0").succ(), 0);
    stunt("MsgType: 1");
    EXPECT_NE(stunt("MsgType: 2 Idx: -1").succ(), 0);
    const int locked = stunt("MsgType: 2 Idx: 1").ones(1).id();

    // With no shuijing left, learning is charged in rmb. The two learnings above cost none, so the
    // final sum covers just the 20 in this loop: 10,000 - 600 = 9,400.
    withPlayer([](Player& player) { player.base().set_shuijing(0); });
    for (int learning = 1; learning <= 20; ++learning) {
        const cs::CardStuntRes answer = stunt("MsgType: 1");
        std::set<int> groups;
        for (const cs::CardStunt& one : answer.ones()) groups.insert(rowOf(db::stuntDef, one.id()).groupId);
        // Two learnings came before, so the first here shows 3 groups, then 4, then 5, where it
        // stays. Groups are counted because two forms of one stunt have different ids but the same
        // groupId.
        EXPECT_EQ(std::ssize(groups), std::min(2 + learning, 5));
        // The stunt was locked at index 1, but learning moves it to the front and keeps it there.
        EXPECT_EQ(answer.ones(0).id(), locked);
    }
    EXPECT_EQ(account().base().rmb(), 10'000 - 20 * 30);
}

TEST_F(DevserverGrowth, ACureHealsWhenItsTimeIsUpOrForOneCoin) {
    setCard(1, "Hp: 1");
    setCard(2, "Hp: 0");
    // Two slots are open at first, so Idx 2 is refused. The next refusals are an unhurt card, an
    // occupied slot and a card already in cure elsewhere.
    EXPECT_NE(cure("MsgType: 1 Idx: 2 CardID { CardWID: 1 }").succ(), 0);
    EXPECT_NE(cure("MsgType: 1 Idx: 0 CardID { CardWID: 3 }").succ(), 0);
    cure("MsgType: 1 Idx: 0 CardID { CardWID: 1 }");
    EXPECT_NE(cure("MsgType: 1 Idx: 0 CardID { CardWID: 2 }").succ(), 0);
    EXPECT_NE(cure("MsgType: 1 Idx: 1 CardID { CardWID: 1 }").succ(), 0);
    EXPECT_EQ(cure("MsgType: 1 Idx: 1 CardID { CardWID: 2 }").one_size(), 2);

    // The second tap finds the cure already finished. It answers with the same list and must not
    // take another coin, so 99 are left.
    for (int tap = 0; tap < 2; ++tap) EXPECT_EQ(cure("MsgType: 2 Idx: 1 CardID { CardWID: 2 }").one_size(), 1);
    withPlayer([](Player& player) { EXPECT_EQ(player.stock(kCureCoin), 99); });
    EXPECT_EQ(card(2).hp(), card(2).maxhp());

    // Card 1 was not paid for, so it heals when the clock passes its time, and the change is
    // pushed without a request.
    EXPECT_EQ(wait(kHour).last<cs::CsCardInfoChgRes>().card().hp(), card(1).maxhp());
    EXPECT_EQ(cure("MsgType: 4").one_size(), 0);
}

TEST_F(DevserverGrowth, ATeamDoesNotMarchWhileOneOfItIsInCure) {
    // Enters the section anew on each call, then takes the step. The first answer to the step is
    // the one that tells whether the team may go.
    const auto march = [&] {
        send<cs::CsTollgateReq>("MsgType: 1 EnterSection { SectionID: 11 }");
        const Received step = send<cs::CsTollgateReq>("MsgType: 2 Go { SectionID: 11 CurrTollgateID: 901100 }");
        return step.all<cs::CsTollgateRes>().front().go().succ() == 0;
    };
    setCard(1, "Hp: 1");
    cure("MsgType: 1 CardID { CardWID: 1 }");
    EXPECT_FALSE(march());
    wait(kHour);
    EXPECT_TRUE(march());
}

TEST_F(DevserverGrowth, AnEvolveLevelBringsWhatItsTextPromises) {
    setCard(1, "EvolveLvl: 5");
    const Fighter fighter = armyOf({card(1)}).front();
    EXPECT_DOUBLE_EQ(fighter.bladeDealt, 1.1);
    EXPECT_DOUBLE_EQ(fighter.stratagemTaken, 0.9);
}

TEST_F(DevserverGrowth, FourCureSlotsAreForSale) {
    // The first purchase answers 3, so two slots come free. After four purchases, 1000 rmb in all,
    // a fifth is refused without a charge.
    for (const int open : {3, 4, 5, 6}) EXPECT_EQ(cure("MsgType: 3").maxgird(), open);
    EXPECT_NE(cure("MsgType: 3").succ(), 0);
    EXPECT_EQ(account().base().rmb(), 10'000 - 1000);
}

}  // namespace
}  // namespace devserver
