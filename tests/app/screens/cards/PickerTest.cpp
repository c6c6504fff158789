/*
 * Opens the card pickers on the veteran's account and checks which cards they list, which they
 * refuse and what they hand back. A test opens a picker over the running scene, scrolls to a card
 * by the node name made from its world id, taps it and compares what the callback stored. Several
 * cases first change teams, hit points or gold, because the pickers read the player's live data.
 * The tutorial cases set the guide's state before the picker opens, and one parameterised case
 * measures the cure picker on several screen heights.
 */
#include "app/data/Model.h"
#include "app/data/arena/PvpManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/AssistCardSelLayer.h"
#include "app/screens/cards/picker/CardCureSelLayer.h"
#include "app/screens/cards/picker/CardPvpSelLayer.h"
#include "app/screens/cards/picker/CardStrenSelLayer.h"
#include "app/screens/cards/picker/CardStuffSelLayer.h"
#include "app/screens/cards/picker/EvolveSelLayer.h"
#include "app/screens/cards/picker/StuntCardSelLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/guide/GuideOverlay.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/base/Weak.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// World ids of the veteran's cards. Her team is 1 to 6.
constexpr Wid kGuanYuInTeam = 2;
// The same character as card 2 but outside the team, which is what the rules about a second card
// of a character need.
constexpr Wid kSpareGuanYu = 31;
constexpr Wid kLuBu = 36;

// Keeps the picker opened last and the picks reported so far. Results gather over all the pickers
// a test opens, so an expectation at its end lists them in the order of the taps.
class Picker : public PlayTest {
protected:
    Picker() { play("login veteran"); }

    template <class T, class... Args>
    void open(Args&&... args) {
        // The other helpers work on this picker from now on, so an earlier one can no longer be
        // reached through them.
        picker = &runningScene().addPopup<T>(30, std::forward<Args>(args)...);
    }
    CardSelLayer::CallBack record() {
        // The card to be replaced comes first, 0 for an empty slot, then the card picked, 0 when
        // LeaveBtn was used. The pairs live in the fixture and outlast the picker.
        return [this](const CardSelLayer::Result& result) { results.emplace_back(result.teamWid, result.pkgWid); };
    }
    /// Something for the tutorial to light in place of the owner's button.
    GuideEntry ownerButton() {
        // The count lets a test tell that the owner's own action ran, not just that its button was
        // lit.
        return {&widget("ExtraBuyButton"), [this] { ++ownerTaps; }};
    }

    static CardManager& cards() { return mainPlayer().getCardManager(); }
    // Looked up afresh at each call; the picker must still be open.
    TableView& table() { return picker->get<TableView>("CardTable"); }

    /// Scrolls through the whole list.
    std::vector<Wid> listed() {
        // World ids come in row order, each row being scrolled to before its cell is read.
        // Children of a cell that are not card tiles are passed over.
        std::vector<Wid> wids;
        for (int row = 0; row < table().rowCount(); ++row) {
            table().scrollToRow(row);
            for (Node* child : table().cellAt(row)->children()) {
                if (auto* tile = dynamic_cast<CardLayer*>(child)) wids.push_back(tile->cardInfo()->getWid());
            }
        }
        // Back to the start, so that the script that follows meets the list as it was opened.
        table().scrollToStart();
        return wids;
    }
    /// Scrolls the card into view and gives its name as a target.
    std::string reveal(Wid wid) {
        std::string name = "Card_" + std::to_string(wid);
        for (int row = 0; row < table().rowCount(); ++row) {
            table().scrollToRow(row);
            if (table().cellAt(row)->find(name)) break;
        }
        // Given even when no row holds the card. The table then rests at its last row, and only
        // the caller's use of the name shows that the card is missing.
        return name;
    }
    void tapCard(Wid wid) { play("tap " + reveal(wid)); }
    // The overlay is sought inside the card's own tile, since every tile has nodes of the same
    // names.
    bool shows(Wid wid, std::string_view overlay) { return picker->get(reveal(wid)).get(overlay).isVisible(); }

    // Weak because a pick closes the picker, and in one tutorial case it is gone as soon as it has
    // been opened.
    Weak<Node> picker;
    std::vector<std::pair<Wid, Wid>> results;
    int ownerTaps = 0;
};

TEST_F(Picker, ASecondCardOfACharacterMayOnlyReplaceTheFirst) {
    open<CardSelLayer>(1, record(), 1);
    EXPECT_EQ(listed().front(), 1);
    EXPECT_TRUE(shows(1, "cardAlreadyOnTeamIcon"));
    EXPECT_FALSE(shows(kGuanYuInTeam, "cardAlreadyOnTeamIcon"));
    EXPECT_TRUE(shows(kSpareGuanYu, "alreadyExistInTeamIcon"));
    // Refused, because card 2 is the same character and it is card 1 that would leave. The picker
    // therefore stays open and needs BackBtn, which reports nothing.
    tapCard(kSpareGuanYu);
    play("tap BackBtn\ngone CardSelLayer");
    EXPECT_THAT(results, IsEmpty());

    // Now card 2 itself is to be replaced, so the same tap is accepted.
    open<CardSelLayer>(kGuanYuInTeam, record(), 1);
    tapCard(kSpareGuanYu);
    // With 2 as the last argument card 31 is taken even for an empty slot, although card 2 still
    // carries its icon.
    open<CardSelLayer>(0, record(), 2);
    EXPECT_TRUE(shows(kGuanYuInTeam, "cardAlreadyOnTeamIcon"));
    tapCard(kSpareGuanYu);
    EXPECT_THAT(results, ElementsAre(Pair(kGuanYuInTeam, kSpareGuanYu), Pair(0, kSpareGuanYu)));
}

TEST_F(Picker, ADragPicksNothingExceptFromTheLeaveButton) {
    open<CardSelLayer>(1, record(), 1);
    // A drag that begins on a tile must not end as a pick, while one that begins on LeaveBtn still
    // counts as pressing it and reports 0 for card 1.
    play("drag Card_1 0 40");
    EXPECT_THAT(results, IsEmpty());
    play("drag LeaveBtn 0 60\ngone CardSelLayer");
    EXPECT_THAT(results, ElementsAre(Pair(1, 0)));
}

TEST_F(Picker, AHoldThatSlidesOntoTheNextCardOpensOneDetail) {
    open<CardSelLayer>(0, record(), 2);
    // Starts on card 36 and slides 100 to the right, onto its neighbour. Both tiles could open a
    // detail, so exactly one is expected, and no pick when the finger lifts.
    harness.drag(harness.aimAt(playtest::Target("Card_36")), {100, 0}, 8);
    play("count CardDetailLayer 1");
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Picker, AFilterListsByLevelAndASortDropsIt) {
    open<CardSelLayer>(0, record(), 2);
    play("tap ShowTypeBtn\ntap Type4\nsee RoleTypeLabel \"凶級\"\nsee LeaveBtn");
    EXPECT_THAT(listed(), UnorderedElementsAre(2, 3, 6, 35));
    // The matcher above leaves the order open, so the place of card 35 at the end is checked by
    // itself.
    EXPECT_EQ(listed().back(), 35);

    // Choosing a sort order takes the filter back to all 36 cards, and ascending order puts a card
    // of level 1 first.
    play("tap RankBtn\ntap RankBtn4\nsee RankLabel \"等級(昇冪)\"\nsee RoleTypeLabel \"全部\"");
    EXPECT_EQ(listed().size(), 36u);
    EXPECT_EQ(cards().getCardByWid(listed().front())->getLv(), 1);

    // Without cards 4 and 36 nobody is left under Type5, so the hint shows and LeaveBtn goes.
    // Another type must bring the button back.
    cards().removeCard(4);
    cards().removeCard(kLuBu);
    play("tap ShowTypeBtn\ntap Type5\nsee EmptyHint\nabsent LeaveBtn\ntap ShowTypeBtn\ntap Type11\nsee LeaveBtn");
}

TEST_F(Picker, TheGrowthPickersListByTheirOwnRuleUnderAnyFilter) {
    open<StuntCardSelLayer>(0, record());
    EXPECT_EQ(listed().size(), 23u);
    play("absent LeaveBtn\ntap ShowTypeBtn\ntap Type1");
    EXPECT_THAT(listed(), UnorderedElementsAre(8, 10, 19));
    // Holding opens no detail here and still ends as a pick when released: it is the source of the
    // pair (0, 8) expected at the end.
    play("hold Card_8\nabsent CardDetailLayer");

    play("server give card 403");  // a strategist in her last form
    open<EvolveSelLayer>(0, record());
    // The veteran now holds 37 cards. The one just given is in her last form and is left out,
    // under the filter below as well.
    EXPECT_EQ(listed().size(), 36u);
    play("tap ShowTypeBtn\ntap Type10\nsee RoleTypeLabel \"計謀\"");
    EXPECT_THAT(listed(), UnorderedElementsAre(4, 11, 22, 25, 26, 32, 35));
    tapCard(4);
    EXPECT_THAT(results, ElementsAre(Pair(0, 8), Pair(0, 4)));
}

TEST_F(Picker, OnlyAnEmptyArenaSlotRefusesACharacterOfTheTeam) {
    mainPlayer().getPvpManager().addDefTeamPlayer(cards().getCardByWid(kGuanYuInTeam), 1);
    open<CardPvpSelLayer>(0, record(), CardPvpSelLayer::TEAM_SIZE::DEF);
    EXPECT_TRUE(shows(kGuanYuInTeam, "cardAlreadyOnTeamIcon"));
    EXPECT_TRUE(shows(kSpareGuanYu, "alreadyExistInTeamIcon"));
    // Both taps are refused, card 2 for being in the defence team and card 31 for being the same
    // character. The first pair recorded is therefore that of card 36.
    tapCard(kGuanYuInTeam);
    tapCard(kSpareGuanYu);
    play("tap DetalBtn");
    EXPECT_FALSE(shows(kSpareGuanYu, "alreadyExistInTeamIcon"));
    tapCard(kLuBu);

    // Card 2 is still in the defence team, yet card 31 is taken, because this slot already holds a
    // card.
    open<CardPvpSelLayer>(kLuBu, record(), CardPvpSelLayer::TEAM_SIZE::DEF);
    tapCard(kSpareGuanYu);
    EXPECT_THAT(results, ElementsAre(Pair(0, kLuBu), Pair(kLuBu, kSpareGuanYu)));
}

TEST_F(Picker, TheTargetPickerTurnsFromTheTeamsToAllCardsAndBack) {
    std::vector<Wid> picked;
    const auto note = [&](Wid wid) { picked.push_back(wid); };
    open<CardStrenSelLayer>(note);
    // The drag that begins on a portrait must pick nobody. The sideways drag then turns from page
    // 5, which lists all cards, back to page 4, where the table is gone. Only the last tap reports
    // a card.
    play(R"(see Label_TotalLv "240"
            drag Image_Slot2/RoleIcon 0 -50
            tap Page_5
            see Card_36/StrenLv
            drag 200 480 300 0
            is Page_4 selected
            gone CardTable
            see Label_TotalExe "3"
            absent Button_AddCard
            tap Page_5
            tap Card_36)");
    open<CardStrenSelLayer>(note);
    play("tap Image_Slot2/RoleIcon\ngone CardStrenSelLayer");
    EXPECT_THAT(picked, ElementsAre(kLuBu, 2));
}

TEST_F(Picker, MaterialsAreFreeCardsAndKeepTheirPickOrder) {
    // Takes card 35 out of the free cards. With 1 to 6 in the team and 36 as the target, only
    // world ids from 7 to 34 may be listed.
    mainPlayer().getPvpManager().addDefTeamPlayer(cards().getCardByWid(35), 1);
    std::vector<Wid> confirmed;
    open<CardStuffSelLayer>(
        kLuBu, [&](const auto& wids) { confirmed = wids; }, std::vector<Wid>{30});
    EXPECT_THAT(listed(), Each(testing::AllOf(testing::Gt(6), testing::Lt(35))));
    // Card 30 was chosen at the opening, so tapping it takes it out again. The choice goes from
    // 30, 31, 32 to 31, 32, and the two that remain move up to numbers 1 and 2.
    for (const Wid wid : {31, 32, 30}) tapCard(wid);
    play("picture Card_31/OrderIcon cailiao1.png\npicture Card_32/OrderIcon cailiao2.png\nabsent Card_30/OrderIcon");
    tapCard(7);
    play("tap DetalBtn\npicture Card_7/OrderIcon cailiao3.png\ntap EnsureBtn");
    EXPECT_THAT(confirmed, ElementsAre(31, 32, 7));
}

TEST_F(Picker, TwentyMaterialsAreTheLimit) {
    std::vector<Wid> chosen;
    // Fills the choice to the limit with the world ids 7 to 26.
    for (Wid wid = 7; chosen.size() < CardStuffSelLayer::kMaxStuff; ++wid) chosen.push_back(wid);
    open<CardStuffSelLayer>(
        1, [&](const auto& wids) { chosen = wids; }, chosen);
    // Card 35 would be the 21st and is refused. Tapping 7 gives up its place, which 36 then takes,
    // so the count is 20 again.
    for (const Wid wid : {35, 7, 36}) tapCard(wid);
    play("tap EnsureBtn");
    EXPECT_EQ(chosen.size(), 20u);
    // Card 36 was not in the opening choice, so finding it also proves that the callback ran.
    EXPECT_THAT(chosen, testing::AllOf(testing::Contains(36), Each(testing::Ne(35))));
}

TEST_F(Picker, TheCurePickerListsTheWorstWoundFirstAndChecksThePrice) {
    play("server card 1 Hp: 300\nserver card 3 Hp: 1");
    // Read after the wound is set, so that it is the price of healing her from 1 hit point.
    const int price = cards().getCardByWid(3)->getCureCostGold();
    // Starts hidden, so that its showing at the end can only come from the picker. One gold short
    // it must stay hidden; at the exact price the pick goes through.
    Node& root = runningScene().add<Node>().hide();
    open<CardCureSelLayer>(
        2, [this](int index, Wid wid) { results.emplace_back(index, wid); }, root);
    EXPECT_THAT(listed(), ElementsAre(3, 1));

    play(formatText("server set Gold: %d\ntap Card_3\nsee \"金幣不足\"", price - 1));
    EXPECT_FALSE(root.isVisible());
    play(formatText("server set Gold: %d\ntap Card_3\ngone CardCureSelLayer", price));
    EXPECT_THAT(results, ElementsAre(Pair(2, 3)));
    EXPECT_TRUE(root.isVisible());
}

/// The cure picker on a screen of that height.
class CurePickerHeight : public HeightPlayTest {
protected:
    /// The top of what is shown of the node and what it holds.
    static float shownTop(const Node& node) {
        // A node without height counts as far below everything, so that its bare position is not
        // taken for something drawn. What it holds still counts, but hidden children are left out
        // with all they hold.
        float top = node.worldBox().size.height > 0 ? node.worldBox().top() : -1e9f;
        for (const Node* child : node.children()) {
            if (child->isVisible()) top = std::max(top, shownTop(*child));
        }
        return top;
    }
};

TEST_P(CurePickerHeight, TheStripIsFilledByItsPlatesWithNoEmptyBand) {
    play("login veteran\nserver card 1 Hp: 10\nserver card 2 Hp: 20\nserver card 3 Hp: 30\nserver card 4 Hp: 40");
    Node& root = runningScene().add<Node>().hide();
    auto& picker = runningScene().addPopup<CardCureSelLayer>(30, 1, CardCureSelLayer::CallBack{}, root);
    auto& table = picker.get<TableView>("CardTable");
    const engine::Rect strip = table.worldBox();
    if (GetParam() == 960) {
        // At the least height the strip and its cells have the sizes that the picker always had.
        EXPECT_EQ(strip.size, (Size{620, 590}));
        EXPECT_EQ(table.shownCellSize(), (Size{106, 428}));
    }

    // Each cell holds one card, whose plate reaches from the badges over it to its cure time.
    std::vector<CardLayer*> tiles;
    for (Node* child : table.cellAt(0)->children()) {
        if (auto* tile = dynamic_cast<CardLayer*>(child)) tiles.push_back(tile);
    }
    ASSERT_EQ(std::ssize(tiles), 1);
    const float top = shownTop(*tiles[0]);
    const float bottom = tiles[0]->get("CureTime").worldBox().bottom();
    // Heights grow upwards, so these two lines keep the plate within the strip at both ends.
    EXPECT_LE(top, strip.top());
    EXPECT_GE(bottom, strip.bottom());
    // A taller strip gives the plate all that it gains: the band under the plate stays as at 960.
    EXPECT_NEAR(bottom - strip.bottom(), 84.4f, 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, CurePickerHeight, testing::Values(960.f, 1136.f, 1250.f, 1370.f, 1386.f));

TEST_F(Picker, TheTutorialScrollsToACardFarDownTheList) {
    guideManager().episode = Episode::Train;
    open<AssistCardSelLayer>(0, record(), ownerButton());
    // Nothing has scrolled the table yet, so the offset shows that the tutorial did it.
    EXPECT_GT(table().offset(), 0);
    // Taps the middle of the lit area rather than a named card, so that the check of the card's id
    // proves the light lay on the right one.
    harness.tap(dynamic_cast<GuideOverlay&>(widget("GuideOverlay")).litBox().center());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(cards().getCardByWid(results[0].second)->getId(), GuideProgress::kTrainedCardId);
    // After the pick the light is on the owner's button. The overlay is still up after the first
    // tap there, and the second tap reaches the owner too.
    play("see GuideOverlay\ntap! ExtraBuyButton\nsee GuideOverlay\ntap! ExtraBuyButton");
    EXPECT_EQ(ownerTaps, 2);
}

TEST_F(Picker, TheTutorialStrengthensTheLeaderWhateverHerWorldId) {
    // Card 36 now leads the team instead of card 1, so a tutorial that went by a fixed world id
    // would light the wrong card.
    cards().addTeamPlayer(kLuBu, 1, 1);
    guideManager().episode = Episode::Strengthen;
    Wid target = 0;
    open<CardStrenSelLayer>([&](Wid wid) { target = wid; }, ownerButton());
    play("see GuideOverlay\ntap Image_Slot1/RoleIcon\ntap! ExtraBuyButton");
    EXPECT_EQ(target, kLuBu);
    EXPECT_EQ(ownerTaps, 1);

    std::vector<Wid> materials;
    // Card 7 is passed in as already chosen, yet only 35 comes back: during the tutorial an
    // earlier choice does not count.
    open<CardStuffSelLayer>(
        target, [&](const auto& wids) { materials = wids; }, std::vector<Wid>{7}, ownerButton());
    play("see GuideOverlay\ntap Card_35\ntap EnsureBtn");
    EXPECT_THAT(materials, ElementsAre(35));
}

TEST_F(Picker, ATutorialWithNoCardToLightGoesHome) {
    // Leaves the main screen first, so that seeing it again proves the way home was taken.
    play("open TeamLayer\ngone MainLayer");
    cards().removeCard(19);
    cards().removeCard(20);
    guideManager().episode = Episode::TrainedCardToTeam;
    open<CardSelLayer>(0, record(), 1);
    // The picker has closed itself while being opened, which empties the weak pointer. The episode
    // moves on too, so the tutorial does not wait for a card that cannot be had.
    EXPECT_FALSE(picker);
    play("see MainLayer");
    EXPECT_EQ(guideManager().episode, Episode::ThirdCampaign);
}

TEST_F(Picker, ATutorialWithNobodyToCureGoesHome) {
    play("open TeamLayer\ngone MainLayer");
    // Hurt at the march's end, she is healed before the tutorial reaches the healing.
    const CardPtr healed = mainPlayer().getCardManager().getCardByWid(1);
    healed->setHp(1);
    // Has to be asked while she is still hurt, since only then is a cure due that later finds no
    // patient.
    ASSERT_TRUE(guideManager().checkCureDue());
    healed->setHp(healed->getMaxHp());
    open<CardCureSelLayer>(1, CardCureSelLayer::CallBack{}, widget("TeamLayer"));
    play("see MainLayer");
    EXPECT_FALSE(guideManager().isCureDue());
}

}  // namespace
}  // namespace game
