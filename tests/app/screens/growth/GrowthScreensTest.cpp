/*
 * Plays through the tabs where cards are strengthened, trained, upgraded, taught stunts and
 * healed, on the veteran's account. Many cases hold back or push a server answer, so that it comes
 * late, for another card or with records that fit nothing, and then check the player's data as
 * well as what is drawn. GrowthScreen starts on the strengthening tab. HealingScreen only logs in,
 * which leaves a test free to change hit points or the VIP level before it opens the healing tab.
 */
#include <cmath>

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TableView.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

// The veteran's team is 1 to 6. 7 and 8 are of kind 1, and 9 and 10 of kind 2, at levels 1 and 10.
class GrowthScreen : public PlayTest {
protected:
    GrowthScreen() { play("login veteran\ntap ToolBar/CheckBox_Stren\nsee AddStrenCardBtn"); }

    // Null once the card has been used up, which is how tests check that a material was spent.
    static CardPtr card(Wid wid) { return mainPlayer().getCardManager().getCardByWid(wid); }

    /// Scrolls the open picker until the card shows, and taps her.
    void pick(Wid wid) {
        const std::string name = "Card_" + std::to_string(wid);
        auto& table = widget<TableView>("CardTable");
        for (int row = 0; row < table.rowCount(); ++row) {
            table.scrollToRow(row);
            if (table.cellAt(row)->find(name)) break;
        }
        play("tap " + name);
    }
    // Leaves the tab ready to start, with a target chosen and card 7 as the only material. Tests
    // that go on to strengthen expect that card to be gone.
    void chooseTargetAndMaterial() {
        play("tap AddStrenCardBtn\ntap CardStrenSelLayer/TouchArea\ntap AddResButton");
        pick(7);
        play("tap EnsureBtn\nsee CardSlot_1/RoleIcon");
    }
};

// A material's card shows her name in the lettering of a card's label, as the other cards of the screen do.
TEST_F(GrowthScreen, AMaterialShowsTheNameOfItsCard) {
    chooseTargetAndMaterial();
    EXPECT_EQ(widget<Sprite>("CardSlot_1/RoleName").texturePath(),
              fmt::format("photo/cardName/{}.png", card(7)->getGroupId()));
}

TEST_F(GrowthScreen, AResetDuringTheEffectLeavesTheStrengthenTabUsable) {
    chooseTargetAndMaterial();
    play(
        "tap StartStrenCardBtn\nsent CARD_STREN_REQ\nwait 1\ntap StrenLayer/CheckBox_Stren\nabsent "
        "CardSlot_1/RoleIcon");
    // Waits beyond the effect that was cut short, so that anything it still does at its end falls
    // on the emptied tab before the tab is used again.
    play("wait 3\ntap AddStrenCardBtn\ntap CardStrenSelLayer/TouchArea\ntap AddResButton\nsee CardStuffSelLayer");
    EXPECT_FALSE(card(7));
}

TEST_F(GrowthScreen, ALateStrengthenAnswerStillRemovesTheMaterialsAndOpensTheGate) {
    chooseTargetAndMaterial();
    // With no answer from the server the screen stays blocked: after 6 seconds the clear button
    // still does nothing, and about 1.5 seconds later it works.
    play("server ignore CARD_STREN_REQ\ntap StartStrenCardBtn\nwait 6\ntap Button_ClearAllResCard");
    play("see CardSlot_1/RoleIcon\nwait 1.5\ntap Button_ClearAllResCard\ngone CardSlot_1/RoleIcon");
    // The answer comes when the slots are already empty, and must still remove card 7 from the
    // player's cards.
    play("push CARD_STREN_RES Succ: 0 StuffCards { CardWID: 7 }\nwait 0.5\ntap AddResButton\nsee CardStuffSelLayer");
    EXPECT_FALSE(card(7));
}

TEST_F(GrowthScreen, TheTouchMaskGoesWithTheScreen) {
    // Makes sure the mask was there at all, or its absence afterwards would prove nothing.
    ASSERT_TRUE(runningScene().find("StrenMask"));
    play("tap CheckBox_Home\nsee MainLayer");
    EXPECT_FALSE(runningScene().find("StrenMask"));
}

TEST_F(GrowthScreen, AChosenCardThatIsUsedUpCountsAsNone) {
    play("tap CheckBox_Train\ntap ChgRoleBtn");
    // The card chosen for training is the very one spent as material below, so the training tab is
    // left with a choice that no longer exists. It must then show no gain and send no request.
    pick(7);
    play("tap StrenLayer/CheckBox_Stren");
    chooseTargetAndMaterial();
    play("tap StartStrenCardBtn\nwait 3\ntap CheckBox_Train\npush CARD_XL_RES Succ: 0 Exp: 5\nabsent \"EXP +5\"");
    play("tap trainBtn\nsee \"請選擇卡片\"\nunsent CARD_XL_REQ");
}

TEST_F(GrowthScreen, TheLastCardLevelHasAnEmptyBar) {
    // At the last level there is no next one to fill towards, so the bar reads 0.
    play("server card 2 Lvl: 135\ntap CheckBox_Train\ntap ChgRoleBtn\ntap Card_2\npercent ExpProgress 0");
}

TEST_F(GrowthScreen, TheLastUpgradeShowsHerOldFormFirstAndNoNextEffect) {
    play("server card 36 Lvl: 40 Flag: 7 EvolveLvl: 10 EvolveUpgrade: 2");
    play("tap CheckBox_StrenChg\ntap ChgRoleBtn\ntap Card_2");
    play("see TrainBtn\ntap ChgRoleBtn");
    pick(36);
    const auto picture = [](Wid wid) { return Common::getHugeIconPathById(card(wid)->getIconId()); };
    // Kept from before the upgrade, because the same call gives the new form's picture afterwards.
    const std::string oldForm = picture(36);
    play("tap ChgBtn\nsee TrainBtn");
    EXPECT_EQ(widget<Sprite>("RolePic").texturePath(), oldForm);
    play("wait 1");
    EXPECT_EQ(widget<Sprite>("RolePic").texturePath(), picture(36));
    // Were the two pictures the same, the checks before and after the wait could not tell the
    // forms apart.
    EXPECT_NE(picture(36), oldForm);
    EXPECT_EQ(runningScene().label("TipsContent2").text(), "");
}

TEST_F(GrowthScreen, AStuntThatIsNotHeldOffersNoLockAndItsPanelGoesWithTheTab) {
    play("tap CheckBox_Stunt\ntap TouchPanel\ntap Card_2\ntap Place_3\nsee StuntDetailPanel");
    play("absent LockBtn\nabsent UnLockBtn\ntap CheckBox_Home\nsee MainLayer\nabsent StuntDetailPanel");
}

TEST_F(GrowthScreen, AStuntAnswerForAnotherCardIsStoredButNotDrawn) {
    play("tap CheckBox_Stunt\ntap TouchPanel\ntap Card_2");
    // Card 2 is on the screen while the answer is for card 3, so it may change only the data. The
    // same stunt pushed for card 2 is then drawn, which shows that the place itself works.
    play("push CARD_STUNT_RES Succ: 0 CardWID: 3 Ones { ID: 30 }\nwait 1\nabsent ablitity_9");
    EXPECT_TRUE(card(3)->isStuntExist(30));
    play("push CARD_STUNT_RES Succ: 0 CardWID: 2 Ones { ID: 30 }\npicture ablitity_9 ability_30.png");
}

class HealingScreen : public PlayTest {
protected:
    HealingScreen() { play("login veteran"); }
};

TEST_F(HealingScreen, RecordsOfNoCardOrNoSlotAreDroppedAndOneOpenSlotHasNoPrice) {
    play("tap CheckBox_Cure\nsee CureSlot_2/EmptyState");
    // The first record names a card the player does not hold, the second a slot that does not
    // exist. Neither may reach the stored cures.
    play("push CARD_CURE_RES Succ: 0 MsgType: 4 MaxGird: 1 One { Idx: 0 WID: 999 } One { Idx: 6 WID: 1 }");
    play("tap CureSlot_2/OpenBtn\nwait 1\nabsent Confirm\nsee CureSlot_1/EmptyState");
    EXPECT_THAT(mainPlayer().getCardManager().getCardCureInfo(), testing::IsEmpty());
}

TEST_F(HealingScreen, TheBarDoesNotFallBackWhenTheServerHealsHerFirst) {
    play("server set VipLvl: 0\nserver card 1 Hp: 1\ntap CheckBox_Cure\ntap CureSlot_1/CureBtn\ntap Card_1");
    play("see CureSlot_1/GoingState");
    const CardPtr patient = mainPlayer().getCardManager().getCardByWid(1);
    // Time is left on the cure although her hit points are already full. The bar must show 100 and
    // not a share worked out from that time.
    patient->setRestOfTime(1900);
    patient->setHp(patient->getMaxHp());
    // The countdowns are drawn again at the turn of the second.
    play("wait 1");
    EXPECT_EQ(widget<ProgressBar>("CureSlot_1/CureBar").percent(), 100);
}

TEST_F(HealingScreen, ACureBegunShowsItsBarBeforeTheSecondTurns) {
    play("server set VipLvl: 0\nserver card 1 Hp: 1\ntap CheckBox_Cure\ntap CureSlot_1/CureBtn");
    // From just past the turn of a second, so that the next is still to come when the cure has begun.
    const double now = harness.clock().now();
    // At 10.3, for example, this waits 0.72 to reach 11.02, which leaves nearly a whole second
    // before the next turn at 12.
    harness.wait(std::ceil(now) - now + 0.02);
    play("tap Card_1");
    const CardManager& cards = mainPlayer().getCardManager();
    // An empty text ends the wait; any other says what is being waited for.
    harness.waitUntil([&cards] { return cards.cureMillisecondsLeft(1) > 0 ? "" : "the cure to begin"; });
    harness.step();
    // Past the next turn of the second the regular redraw would have filled in the time, and the
    // checks below would prove nothing.
    ASSERT_LT(harness.clock().now(), std::ceil(now) + 1);
    // Hidden until the countdown is drawn, so not waited for.
    EXPECT_TRUE(widget("CureSlot_1").get("Bubbles").isVisible());
    EXPECT_EQ(widget<Label>("CureSlot_1/Time").text(), engine::formatDuration(cards.cureMillisecondsLeft(1) / 1000));
}

TEST_F(HealingScreen, ACountdownTicksOnceASecondAndTheScreenRestsBetween) {
    play("server set VipLvl: 0\nserver card 1 Hp: 1\ntap CheckBox_Cure\ntap CureSlot_1/CureBtn\ntap Card_1");
    play("see CureSlot_1/GoingState\nwait 2");
    const std::string shown(widget<Label>("CureSlot_1/Time").text());
    // While a countdown runs the director must not be drawing every frame, yet one second later
    // the text has to differ.
    EXPECT_NE(engine::director().pace(), engine::Pace::EveryFrame);
    play("wait 1");
    EXPECT_NE(widget<Label>("CureSlot_1/Time").text(), shown);
}

TEST_F(HealingScreen, TheTutorialGoesHomeWhenNobodyNeedsHealing) {
    // Hurt at the march's end, she is healed before the tutorial reaches the healing.
    const CardPtr healed = mainPlayer().getCardManager().getCardByWid(1);
    healed->setHp(1);
    // Asked while she is hurt, so that the cure is due before she is healed again.
    ASSERT_TRUE(guideManager().checkCureDue());
    healed->setHp(healed->getMaxHp());
    play("tap CheckBox_Cure\ntap lit\nsee MainLayer");
    EXPECT_FALSE(guideManager().isCureDue());
}

}  // namespace
}  // namespace game
