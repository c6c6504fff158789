/*
 * Tests the player's account directly: its starting state, the messages its changes produce, and
 * the rules on payments, goods, deeds and levels. Most changes run inside withPlayer, which acts
 * as one transaction: what differs afterwards is pushed, and a refusal restores the account and
 * sends a tip. The last tests also call the card rules on bare records, without a server.
 */
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "devserver/CardRules.h"
#include "proto/cards.pb.h"
#include "proto/equipment.pb.h"
#include "tools/devserver/ServerTest.h"
#include "wire/Frame.h"

namespace devserver {
namespace {

using DevserverPlayer = ServerTest;
using CardChange = cs::CsCardInfoChgRes;

TEST_F(DevserverPlayer, VeteranIsAsPromised) {
    login();
    const cs::BaseInfo& base = loggedIn.playerdata().baseinfo();
    EXPECT_EQ(base.lvl(), 40);
    EXPECT_EQ(base.viplvl(), 8);
    EXPECT_EQ(base.shuijing(), 1'000'000);
    EXPECT_EQ(base.cardevolveiteme(), 100);
    EXPECT_EQ(detail.card().cards_size(), 36);
    EXPECT_EQ(detail.arm().arms_size(), 10);
    EXPECT_EQ(detail.team().teams_size(), 5);
    withPlayer([](Player& player) {
        std::set<int> groups;
        for (const auto* card : player.teamCards(0)) {
            groups.insert(groupOf(*card));
            EXPECT_EQ(card->hp(), card->maxhp());
        }
        // Six different groups mean that no character stands twice in the team.
        EXPECT_EQ(groups.size(), 6u);
        EXPECT_TRUE(player.hasPassed(33));
        EXPECT_FALSE(player.hasPassed(34));
        EXPECT_FALSE(player.hasPassed(5011));
    });
}

TEST_F(DevserverPlayer, HoarderFillsAFrameAndCannotOutgrowIt) {
    login(AccountKind::Hoarder);
    // The account detail must come within 600 bytes of the largest body a frame can carry;
    // otherwise the refusal below would prove nothing.
    EXPECT_GT(detail.ByteSizeLong(), game::kMaxBodySize - 600);
    EXPECT_EQ(detail.card().cards_size(), detail.card().maxnum());
    const Received refused = withPlayer([](Player& player) {
        // One more entry on every card makes the account too big to send, so the whole change is
        // refused.
        for (auto& card : *player.account().mutable_cards()->mutable_cards()) card.add_ones()->set_id(1);
    });
    EXPECT_EQ(refused.keys(), "SYS_TIP");
}

TEST_F(DevserverPlayer, PushesOnlyWhatChanged) {
    login();
    // Recomputing attributes yields the same values, and a record that was touched but not altered
    // is not pushed.
    EXPECT_EQ(withPlayer([](Player& player) { updateAttributes(player.card(1)); }).keys(), "");

    const int64_t spare = widOf(13);
    const Received pushed = withPlayer([&](Player& player) {
        player.earn(kWood, 1);
        // Two arms are granted in one call, and each gets its own message.
        player.grant({db::RewardKind::ARM, 100110, 2});
        player.grantCard(11);
        player.card(1).set_hp(3);
        player.consumeCard(spare);
    });
    EXPECT_EQ(pushed.keys(), "CARD_INFO_CHG CARD_INFO_CHG CARD_INFO_CHG ARM_INFO_CHG ARM_INFO_CHG ROLE_INFO_CHG");
    // Card messages are sorted by what happened, not by the order of the calls: removals, then
    // changes, then additions.
    const auto cards = pushed.all<CardChange>();
    EXPECT_EQ(cards.at(0).op(), CardChange::REMOVE);
    EXPECT_EQ(cards.at(0).card().wid(), spare);
    EXPECT_EQ(cards.at(1).op(), CardChange::CHANGE);
    EXPECT_EQ(cards.at(2).op(), CardChange::ADD);
    // Only wood was earned, yet the role message carries the other balances too.
    EXPECT_EQ(pushed.last<cs::CsRoleInfoChgRes>().baseinfo().gold(), 1'000'000);
}

TEST_F(DevserverPlayer, RefusalUndoesEverythingEvenWhatWasPushed) {
    login();
    const std::string before = account().DebugString();
    const Received pushed = withPlayer([](Player& player) {
        player.grantCard(326);
        // The new card reaches the client here, before the refusal, so undoing it takes a second
        // message that removes the card. The gold was never pushed, so its return needs none.
        player.pushChanges();
        player.pay(kGold, 5);
        // One diamond more than the account holds.
        player.pay(kDiamond, 10'001);
    });
    EXPECT_EQ(pushed.keys(), "CARD_INFO_CHG CARD_INFO_CHG SYS_TIP");
    EXPECT_EQ(pushed.last<CardChange>().op(), CardChange::REMOVE);
    EXPECT_EQ(pushed.last<cs::CsSysTip>().tip(), "鑽石不足");
    EXPECT_EQ(account().DebugString(), before);
}

TEST_F(DevserverPlayer, RefusesWhatCannotBe) {
    login();
    const std::function<void(Player&)> attempts[] = {
        [](Player& player) { player.pay(kGold, -1); },
        [](Player& player) { player.pay(22, 1); },
        [](Player& player) { player.payTili(100'000); },
        [](Player& player) {
            // On top of the veteran's 36 cards these would make 101, more than there is room for.
            player.grant({db::RewardKind::CARD, 11, 65});
        },
        [](Player& player) {
            // On top of the 10 arms held these would make 51, again too many.
            player.grant({db::RewardKind::ARM, 100110, 41});
        },
        [](Player& player) { player.consumeCard(1); },
        [](Player& player) {
            // Card 6 has to leave the first team before the test can show that membership in
            // another team protects it as well.
            player.team(0).mutable_teamcards()->RemoveLast();
            player.consumeCard(6);  // still in the arena's teams
        },
    };
    // Each refusal restores the account, so the attempts do not affect one another. The pointer
    // difference prints the index of the one that failed.
    for (const auto& attempt : attempts) EXPECT_EQ(withPlayer(attempt).keys(), "SYS_TIP") << &attempt - attempts;
}

TEST_F(DevserverPlayer, DeedsAreCountedByDayWeekAndSubject) {
    login();
    const auto counts = [&](int subject) {
        std::vector<int64_t> found;
        withPlayer([&](Player& player) {
            for (const auto period : {Period::Today, Period::ThisWeek, Period::Ever}) {
                found.push_back(player.count(Deed::Forge, subject, period));
            }
        });
        return found;
    };
    // Subject 3 is recorded twice by one call and subject 4 once. Asking for subject 0 adds up all
    // subjects, hence the 3 below.
    withPlayer([](Player& player) {
        player.record(Deed::Forge, 3, 2);
        player.record(Deed::Forge, 4);
    });
    EXPECT_THAT(counts(3), testing::ElementsAre(2, 2, 2));
    // The clock starts at noon, and the week ends 4 days and 12 hours later. One second before
    // that the day's count is long gone but the week's still stands.
    wait(4 * kDay + 12 * kHour - 1);
    EXPECT_THAT(counts(0), testing::ElementsAre(0, 3, 3));
    wait(1);
    EXPECT_THAT(counts(0), testing::ElementsAre(0, 0, 3));
}

TEST_F(DevserverPlayer, ExperienceCarriesOverAndStopsAtTheTop) {
    login(AccountKind::New);
    withPlayer([](Player& player) { player.earnExp(7); });
    EXPECT_EQ(account().base().lvl(), 6);
    // One gain can pass several levels, and what the last one does not use up remains, here 2 of
    // the 7.
    EXPECT_EQ(account().base().exp(), 2);
    withPlayer([](Player& player) { player.earnExp(1'000'000'000); });
    EXPECT_EQ(account().base().lvl(), db::rolelvlDef.count());

    cs::CardRecord card = makeCard(1, 1, 1);
    // The first level costs 1 and the second 88, so 94 points end at level 3 with 5 left over.
    addCardExp(card, 1 + 88 + 5);
    EXPECT_EQ(card.lvl(), 3);
    EXPECT_EQ(card.exp(), 5);
    addCardExp(card, 1'000'000'000);
    EXPECT_EQ(card.lvl(), db::cardDef.find(1)->lvMax);
    // At the top level the surplus is dropped, not kept.
    EXPECT_EQ(card.exp(), 0);
}

TEST_F(DevserverPlayer, AttributesFollowGrowthAndKeepTheWound) {
    const cs::CardRecord plain = makeCard(1, 11, 1);
    const db::CardDef& kind = *db::cardDef.find(1);
    const db::ArmDef& armour = *db::armDef.find(150511);
    ASSERT_EQ(kind.activeAddAttrID[1], 4);
    // Level 11 is ten levels above the first, and each adds a hundredth of hpXiu, which makes a
    // tenth.
    EXPECT_EQ(plain.maxhp(), kind.hp + kind.hpXiu / 10);

    auto card = plain;
    // Flag 2 is bit 1, so the bonus at index 1 applies. The assertion above makes sure that it
    // goes to fangyu; FangyuLvl 3 and the entry in Ones together add the 6 and 15 expected below.
    card.MergeFrom(make<cs::CardRecord>("Flag: 2 Stren {FangyuLvl: 3} Ones {ID: 2} Arms {Arm {ArmID: 150511}}"));
    card.set_hp(plain.maxhp() - 10);
    updateAttributes(card);
    EXPECT_EQ(card.fangyu(), plain.fangyu() + kind.activeAddAttrVal[1] + 6 + 15 + armour.des);
    EXPECT_EQ(card.shanbi(), plain.shanbi() + armour.miss);
    // The wound of 10 points stays the same while the maximum grows by the armour's hp.
    EXPECT_EQ(card.hp(), plain.maxhp() + armour.hp - 10);

    // A card at 0 hp must stay there. Keeping the wound's size would otherwise revive it as soon
    // as a new level raised the maximum.
    card.set_hp(0);
    addCardExp(card, 5000);
    EXPECT_EQ(card.hp(), 0);
}

}  // namespace
}  // namespace devserver
