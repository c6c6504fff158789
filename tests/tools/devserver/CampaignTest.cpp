/*
 * Marches teams through campaign sections by sending the requests a client would: enter, go, line
 * up, chase, award. The fixture remembers the current section and node, since the requests after
 * entering must name both, and go() updates the node from each answer. marchThrough() chains these
 * steps to the end of a section. Tests then compare the answers, the order of the messages and the
 * stored account, and reach into the server with withPlayer() for states that would take long to
 * play to.
 */
#include "devserver/features/campaign/Campaign.h"

#include <fmt/format.h>
#include <set>

#include "devserver/CardRules.h"
#include "devserver/PreparedAccounts.h"
#include "devserver/state/cure.pb.h"
#include "proto/campaign.pb.h"
#include "proto/cards.pb.h"
#include "proto/guide.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

using Answer = cs::CsTollgateRes;

class DevserverCampaign : public ServerTest {
protected:
    int enter(int sectionId, int team = 0) {
        section = sectionId;
        // Yields the node before the first step: section 14 gives (9000 + 14) * 100 = 901400, and
        // section 5011 gives 501100.
        node = (sectionId < 100 ? 9000 + sectionId : sectionId) * 100;
        return request("MsgType: 1 EnterSection {{ SectionID: {} TeamIdx: {} }}", section, team)
            .last<Answer>()
            .enter()
            .succ();
    }

    cs::TollgateGoRes go(int wanted = 0) {
        received =
            request("MsgType: 2 Go {{ SectionID: {} CurrTollgateID: {} TollgateID: {} }}", section, node, wanted);
        // The step is the first answer; others may follow it in the same batch, such as the award
        // of a node without a fight.
        auto step = received.all<Answer>().front().go();
        // A refused step also names a node, the one where the team stays, so the next request is
        // still addressed correctly.
        node = step.tollgateid();
        return step;
    }

    Received lineUp(int fast = 0) {
        return request("MsgType: 5 LineUp {{ SectionID: {} TollgateID: {} FastFight: {} }}", section, node, fast);
    }
    Received chase() { return request("MsgType: 4 Select {{ SectionID: {} TollgateID: {} }}", section, node); }
    Received award() { return request("MsgType: 6 Award {{ SectionID: {} TollgateID: {} }}", section, node); }

    /// Marches to the end of the section, and gives the awards of its fights. `received` holds the last one's messages.
    std::vector<cs::SectionAward> marchThrough() {
        std::vector<cs::SectionAward> awards;
        // The march ends when a step is refused or when an award says that the section is over,
        // whichever comes first.
        for (auto step = go(); step.succ() == 0; step = go()) {
            // A negative spy marks a node without a fight, so there is nothing to line up for and
            // no award to ask for.
            if (step.spy() < 0) continue;
            lineUp();
            chase();
            received = award();
            awards.push_back(received.last<Answer>().award().award());
            if (received.last<Answer>().award().isend()) break;
        }
        return awards;
    }

    template <class... Values>
    Received request(fmt::format_string<Values...> fields, Values&&... values) {
        // The format string is checked against its arguments at compile time. Doubled braces in it
        // come out as the single braces of protobuf text.
        return send<cs::CsTollgateReq>(fmt::format(fields, std::forward<Values>(values)...));
    }

    void strengthenTeam() {
        withPlayer([](Player& player) {
            // Each card is replaced in place and keeps its wid, by which other records refer to
            // it.
            for (cs::CardRecord* card : player.teamCards(0)) *card = makeCard(card->id(), 100, card->wid());
        });
    }

    int section = 0;
    int node = 0;
    Received received;
};

TEST_F(DevserverCampaign, OpensSectionsInOrder) {
    login();
    strengthenTeam();
    // 5012 is among the closed ones here and opens further down, after 5011 has been cleared.
    for (const int closed : {41, 5012, 5021, 6011, 7011, 99}) EXPECT_EQ(enter(closed), -1) << closed;
    // Section 34 is open, as the next entry shows, but not to team 1.
    EXPECT_EQ(enter(34, 1), -1);

    ASSERT_EQ(enter(34), 0);
    EXPECT_GT(marchThrough().back().cardid(), 0);
    EXPECT_THAT(received.keys(), testing::HasSubstr("CARD_INFO_CHG ROLE_INFO_CHG TOLLGATE_RES TOLLGATE_RES"));
    // Two answers came with the last award: first the change of section, which moves the frontier
    // from 34 to 41, then the award itself.
    EXPECT_EQ(received.all<Answer>().front().sectionchg().currsectionid(), 41);
    EXPECT_EQ(go().succ(), -1);

    ASSERT_EQ(enter(5011), 0);
    marchThrough();
    EXPECT_EQ(received.last<cs::PloySectionInfoRes>().one(0).id(), 5011);
    // Clearing 5011 is announced by the section list above, so the award is the only campaign
    // answer.
    EXPECT_EQ(received.all<Answer>().size(), 1u);
    EXPECT_EQ(enter(5012), 0);

    withPlayer([](Player& player) { openSection(player, 44); });
    enter(44);
    marchThrough();
    // After 44 the frontier stays where it is and records the dead boss instead of moving on.
    EXPECT_EQ(account().frontier().ShortDebugString(), "CurrSectionID: 44 LeaveHp: 0 CountHp: 1 IsBossDie: 1");
}

TEST_F(DevserverCampaign, RefusesAStepAndNamesWhereTheTeamStays) {
    login();
    enter(14);
    go();
    // The first step led to 901401, where a fight waits; the refusal repeats that node.
    EXPECT_EQ(go().ShortDebugString(), "Succ: -1 TollgateID: 901401") << "a fight is pending";
    lineUp();
    award();
    EXPECT_EQ(go(901402).succ(), -1) << "that road is for small teams";
    EXPECT_EQ(go(901405).succ(), -1) << "no road leads there";
    // The same step is tried without tili and then with it, so tili alone makes the difference.
    withPlayer([](Player& player) { player.base().set_tili(0); });
    EXPECT_EQ(go(901403).succ(), -1);
    withPlayer([](Player& player) { player.base().set_tili(100); });
    EXPECT_EQ(go(901403).succ(), 0);
    lineUp();
    award();

    // This node has no fight, and its award arrives together with the step, without an award
    // request.
    EXPECT_EQ(go().spy(), -1);
    EXPECT_EQ(received.last<Answer>().award().award().ShortDebugString(), "Shuijing: 130 Wood: 4");
}

TEST_F(DevserverCampaign, ACardInCureKeepsHerTeamFromMarching) {
    login();
    withPlayer([](Player& player) {
        // Card 2 belongs to the marching team, and its cure ends 1000 seconds from now.
        cs::CureRecord& cure = *player.state<state::Infirmary>().add_cures();
        cure.set_wid(2);
        cure.set_endtime(player.now() + 1000);
    });
    enter(14);
    // The refusal comes at the step, which succeeds as soon as the cure is gone.
    EXPECT_EQ(go().succ(), -1);
    withPlayer([](Player& player) { player.state<state::Infirmary>().clear_cures(); });
    EXPECT_EQ(go().succ(), 0);
}

TEST_F(DevserverCampaign, AnswersRepeatsAlikeAndPaysOnce) {
    login();
    enter(33);
    // Walks past the nodes without a fight; the body is empty because go() does the work.
    while (go().spy() < 0) {
    }
    const Received first = lineUp(1);
    EXPECT_EQ(first.keys(), "ROLE_INFO_CHG TOLLGATE_RES");
    EXPECT_EQ(lineUp(1).last<Answer>().DebugString(), first.last<Answer>().DebugString());
    // The stock is read after the repeat, so paying twice would show as 98.
    withPlayer([](Player& player) { EXPECT_EQ(player.stock(kQuickFightScroll), 99); });

    const std::string paid = award().last<Answer>().DebugString();
    const std::string after = account().DebugString();
    // A new connection comes between the two awards, so the answer must be kept with the player
    // and not with the link.
    connect();
    EXPECT_EQ(award().last<Answer>().DebugString(), paid);
    EXPECT_EQ(account().DebugString(), after);
}

TEST_F(DevserverCampaign, WoundsAreThoseOfTheReplayedActions) {
    login();
    enter(34);
    while (go().spy() < 0) {
    }
    std::map<int, int> taken;
    const Answer fight = lineUp().last<Answer>();
    for (const cs::Hurt& action : fight.lineup().fightinfo().hurt()) {
        for (const cs::HurtTarget& target : action.list()) {
            // Only blows from the other side count, summed by the slot they hit.
            if (action.attkside() != cs::Hurt::PLAYER_SIDE) taken[target.idx()] += target.hp();
        }
    }
    award();
    const auto cards = account().cards().cards();
    // A slot that was never hit has no entry, and the map then supplies 0, which is the loss
    // expected of an unhurt card.
    for (int slot = 0; slot < kTeamSize; ++slot) EXPECT_EQ(cards[slot].maxhp() - cards[slot].hp(), taken[slot]);
}

TEST_F(DevserverCampaign, AGuidedSectionWoundsEvenATeamThatOutclassesIt) {
    login();
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Cards are made anew before each of the ten marches, because a wound left by an earlier
        // one would satisfy any_of by itself.
        strengthenTeam();
        withPlayer([](Player& player) { openSection(player, 11); });
        ASSERT_EQ(enter(11), 0);
        marchThrough();
        const auto cards = account().cards().cards();
        EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& card) { return card.hp() < card.maxhp(); })) << attempt;
    }
}

TEST_F(DevserverCampaign, CarriesANewPlayerThroughTheTutorial) {
    login(AccountKind::New);
    send<cs::NameReq>("Name: '小桃'");
    send<cs::SelectCampReq>("Campidx: 2");

    ASSERT_EQ(enter(7011), 0);
    go();
    std::set<int> attackers;
    const Answer prologue = lineUp().last<Answer>();
    for (const cs::Hurt& action : prologue.lineup().fightinfo().hurt()) {
        if (action.attkside() == cs::Hurt::PLAYER_SIDE) attackers.insert(action.attkidx());
    }
    // Six different slots strike for the player, although the account holds a single card after
    // the award.
    EXPECT_EQ(attackers.size(), 6u);
    EXPECT_EQ(chase().last<Answer>().fightselect().fightinfo().hurt(0).list(0).attktype(), cs::HurtTarget::CUT);
    EXPECT_GT(award().last<cs::CsCardInfoChgRes>().card().lvl(), 1);
    EXPECT_EQ(account().cards().cards_size(), 1);

    for (const int sectionId : {11, 12}) {
        enter(sectionId);
        marchThrough();
    }
    const state::Account after = account();
    std::set<int> groups;
    for (const cs::CardRecord& card : after.cards().cards()) groups.insert(groupOf(card));
    // The set drops repeats, so this asks for five different groups and not merely five cards.
    EXPECT_EQ(groups.size(), 5u);
    EXPECT_TRUE(groups.contains(11));
    EXPECT_EQ(after.base().lvl(), 5);
    EXPECT_LT(after.cards().cards(0).hp(), after.cards().cards(0).maxhp());

    // Without tili the next two sections must still carry the frontier to 21.
    withPlayer([](Player& player) { player.base().set_tili(0); });
    for (const int sectionId : {13, 14}) {
        enter(sectionId);
        marchThrough();
    }
    EXPECT_EQ(account().frontier().currsectionid(), 21);
}

TEST_F(DevserverCampaign, ABossEventLeavesTheFrontierAlone) {
    login();
    // The run is begun inside the server instead of by enter(), so section and node have to be set
    // by hand before marching: 6011 * 100 = 601100.
    EXPECT_EQ(withPlayer([](Player& player) { beginRun(player, 6011, 0); }).last<Answer>().ShortDebugString(),
              "MsgType: 1 Enter { Succ: 0 }");
    withPlayer([](Player& player) { EXPECT_FALSE(hasClearedRun(player, 6011)); });
    section = 6011;
    node = 601100;
    marchThrough();
    withPlayer([](Player& player) { EXPECT_TRUE(hasClearedRun(player, 6011)); });
    // A single answer means that no change of section was announced, in line with the frontier
    // still at 34.
    EXPECT_EQ(received.all<Answer>().size(), 1u);
    EXPECT_EQ(account().frontier().currsectionid(), 34);
}

}  // namespace
}  // namespace devserver
