/*
 * Edits teams and equipment of the veteran account and checks both the result and the messages
 * that report it. Team changes go through one helper that condenses the answers into a string, so
 * a test line shows which teams were reported, in which order and with which cards. The steps
 * within a test build on each other: each expects the line-up the previous one left.
 */
#include <fmt/format.h>

#include "proto/cards.pb.h"
#include "proto/equipment.pb.h"
#include "proto/team.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

/// The veteran's first team is the cards 1 to 6; her first spare cards, 7 and 8, are the same character.
class DevserverLineUp : public ServerTest {
protected:
    void SetUp() override { login(); }

    /// The teams answered, such as "0:1,2 1:7", or "refused".
    std::string change(int op, int team, int64_t teamWid, int64_t pkgWid) {
        const Received received = send<cs::CsTeamChgReq>(
            fmt::format("Op: {} TeamIdx: {} TeamCardWID: {} PkgCardWID: {}", op, team, teamWid, pkgWid));
        std::vector<std::string> teams;
        for (const auto& answer : received.all<cs::CsTeamChgRes>()) {
            // One failed answer makes the whole change count as refused, even if other teams were
            // answered before it.
            if (answer.succ() != 0) return "refused";
            std::vector<int64_t> wids;
            for (const auto& member : answer.team().teamcards()) wids.push_back(member.wid());
            teams.push_back(fmt::format("{}:{}", answer.teamidx(), fmt::join(wids, ",")));
        }
        return fmt::format("{}", fmt::join(teams, " "));
    }

    std::string add(int team, int64_t wid) { return change(cs::CsTeamChgReq::ADD, team, 0, wid); }
    std::string leave(int team, int64_t wid) { return change(cs::CsTeamChgReq::LEAVE, team, wid, 0); }
    std::string replace(int team, int64_t out, int64_t in) { return change(cs::CsTeamChgReq::REPLACE, team, out, in); }

    Received equip(int op, int slot, int64_t armWid) {
        return send<cs::CsArmReq>(fmt::format("MsgType: {} CardWid: 1 Idx: {} ArmWid: {}", op, slot, armWid));
    }
};

TEST_F(DevserverLineUp, EditsTeams) {
    // Replacing a card by itself changes nothing but is still answered. When both cards are in the
    // team, as in the next line, they swap places.
    EXPECT_EQ(replace(0, 2, 2), "0:1,2,3,4,5,6");
    EXPECT_EQ(replace(0, 1, 3), "0:3,2,1,4,5,6");
    EXPECT_EQ(replace(0, 2, 7), "0:3,7,1,4,5,6");
    // Cards 7 and 8 are the same character, which is allowed here because 7 leaves as 8 comes in.
    EXPECT_EQ(replace(0, 7, 8), "0:3,8,1,4,5,6");
    EXPECT_EQ(leave(0, 8), "0:3,1,4,5,6");
    // Card 4 moves over from team 0. The team that loses a card is answered before the one that
    // gains it.
    EXPECT_EQ(add(1, 4), "0:3,1,5,6 1:4");
    // Card 4 comes back and takes the place of 3. Team 1 is left empty, which is allowed, and is
    // reported as "1:" with no cards.
    EXPECT_EQ(replace(0, 3, 4), "1: 0:4,1,5,6");
}

TEST_F(DevserverLineUp, RefusesImpossibleTeams) {
    // Team 0 already has its six cards. The other refusals are a team that takes no cards, a card
    // that does not exist and a card that is not in the team it should leave.
    EXPECT_EQ(add(0, 7), "refused");
    EXPECT_EQ(add(4, 7), "refused");
    EXPECT_EQ(add(1, 999), "refused");
    EXPECT_EQ(leave(1, 1), "refused");
    EXPECT_EQ(add(1, 7), "1:7");
    EXPECT_EQ(add(1, 8), "refused");
    for (int wid = 2; wid <= 6; ++wid) leave(0, wid);
    // Team 0 must keep its last card. The replacement in the next line would take the same card
    // away by way of team 1, so it is refused too.
    EXPECT_EQ(leave(0, 1), "refused");
    EXPECT_EQ(replace(1, 7, 1), "refused");
    // Adding 9 shows that the refused changes left 7 in team 1.
    EXPECT_EQ(add(1, 9), "1:7,9");
}

TEST_F(DevserverLineUp, EquipsBetweenTheCardsChangeAndTheBags) {
    const Received first = equip(cs::CLT_ARM_PUT_ON, 1, 1);
    // The order matters: the card's new attributes come first, then the answer, then the change in
    // the bag.
    EXPECT_EQ(first.keys(), "CARD_INFO_CHG ARM_RES ARM_INFO_CHG");
    EXPECT_GT(first.last<cs::CsCardInfoChgRes>().card().wuli(), detail.card().cards(0).wuli());
    EXPECT_EQ(first.last<cs::CsArmRes>().ShortDebugString(), "Succ: 0 MsgType: 1 Idx: 1 ArmID: 100110 ArmWid: 1");
    EXPECT_EQ(first.last<cs::CsArmInfoChgRes>().op(), cs::CsArmInfoChgRes::REMOVE);
    // The arm is already worn in that slot, so there is an answer but no push.
    EXPECT_EQ(equip(cs::CLT_ARM_PUT_ON, 1, 1).keys(), "ARM_RES");

    // An exchange is one message instead of a removal and an addition: swap is the arm put on, and
    // arm is the one that returns to the bag.
    const auto exchange = equip(cs::CLT_ARM_PUT_ON, 1, 2).last<cs::CsArmInfoChgRes>();
    EXPECT_EQ(exchange.op(), cs::CsArmInfoChgRes::CHGARM);
    EXPECT_EQ(exchange.swap().wid(), 2);
    EXPECT_EQ(exchange.arm().wid(), 1);

    EXPECT_EQ(equip(cs::CLT_ARM_PUT_ON, 0, 2).last<cs::CsArmRes>().succ(), -1);
    EXPECT_EQ(equip(cs::CLT_ARM_PUT_ON, 4, 3).last<cs::CsArmRes>().succ(), -1);

    const Received off = equip(cs::CLT_ARM_PUT_DOWN, 1, 2);
    // Compared with the card as it was at login, so taking the arm off must leave no trace in any
    // field.
    EXPECT_EQ(off.last<cs::CsCardInfoChgRes>().card().DebugString(), detail.card().cards(0).DebugString());
    EXPECT_EQ(off.last<cs::CsArmInfoChgRes>().op(), cs::CsArmInfoChgRes::ADD);
}

}  // namespace
}  // namespace devserver
