/*
 * Plays the end of a fight by script: the test pushes the Award message itself, then taps through
 * the result screen until MainLayer shows. A tap on Panel_Center leads from the grade to the
 * figures, and later taps at 320 480 cut the count short, move on to a drop, or leave.
 */
#include "app/screens/battle/BattleTest.h"

#include "db/CardTables.h"
#include "engine/base/Geometry.h"
#include "engine/ui/ProgressBar.h"

namespace game {
namespace {

using BattleResult = BattleTest;

// MvpIdx counts from 0, so 2 marks CardInfo3. ExtraAddPic shows what a figure has above 100: 150
// gives 50.png and 200 gives 100.png, while the cards at 100 get none, hence the count of two. The
// tap at 0.9 seconds comes too early to bring up RoleImage.
TEST_F(BattleResult, CountsUpAndMarksTheLeaderAndTheBestCard) {
    play("server card 1 Exp: 0");
    fightUntilAward("Star: 1 RoleExp: 900 Gold: 40 CardExps: [150, 100, 200, 100, 100, 100, 7] MvpIdx: 2");
    play("wait 0.9\ntap! Panel_Center\nabsent RoleImage\ntap Panel_Center");
    EXPECT_EQ(heard().music(), "music/sussce.mp3");
    EXPECT_FALSE(heard().isMusicLooping());
    play(R"(absent Panel_hero
            picture RoleImage 303.png
            see AddPlayerExpTTF "+900"
            see AddPlayerGold "+40"
            see CardInfo3/AddExpTTF "+200"
            see CardInfo1/PercentTTF "0%"
            picture CardInfo1/ExtraAddPic 50.png
            picture CardInfo3/ExtraAddPic 100.png
            count ExtraAddPic 2
            see CardInfo3/MVP
            absent Leader
            wait 1)");
    // Counted to their figures, nothing is left to run at every frame.
    play("wait 5");
    EXPECT_NE(engine::director().pace(), engine::Pace::EveryFrame);
    play("tap 320 480\nsee MainLayer");
}

// The tap at 320 480 ends the count at once; the wait of 4 seconds then proves that no count still
// running overwrites the final figures.
TEST_F(BattleResult, AnEarlyTapShowsTheFinalValuesForGood) {
    fightUntilAward("Star: 6 RoleExp: 900 Gold: 40 CardExps: [250, 100] MvpIdx: 0");
    play(R"(tap Panel_Center
            tap 320 480
            wait 4
            see AddPlayerExpTTF "900"
            see CardInfo1/AddExpTTF "250"
            see CardInfo1/Leader
            picture CardInfo1/ExtraAddPic 150.png
            count CardIcon 2
            tap 320 480
            see MainLayer)");
}

// Each card's sparkle stands 1.7 points along its bar's box for every percent of the level's experience, from 5: at
// the end of the fill from empty to full, and at 0 % clear of the card's frame.
TEST_F(BattleResult, TheSparkleRidesTheEndOfTheFillClearOfTheFrame) {
    // Integer division can put half below 50 %: a maximum of 25 would give 12, or 48 %. The
    // expected percent is therefore worked out from half itself.
    const int most = db::cardlvlDef.require(1)->maxExp;
    const int half = most / 2;
    play(fmt::format("server card 1 Lvl: 1 Exp: 0\nserver card 2 Lvl: 1 Exp: {}\nserver card 3 Lvl: 1 Exp: {}", half,
                     most));
    fightUntilAward("Star: 1 RoleExp: 900 Gold: 40 CardExps: [0, 0, 0] MvpIdx: 2");
    play("tap Panel_Center\ntap 320 480\nwait 4");
    const struct {
        int tile;
        double percent;
    } cases[] = {{1, 0}, {2, 100.0 * half / most}, {3, 100}};
    for (const auto& [tile, percent] : cases) {
        const std::string name = fmt::format("CardInfo{}/", tile);
        const auto& sparkle = widget(name + "ExpEff");
        // The formula gives 5 at 0 % and 175 at 100 %.
        EXPECT_NEAR(sparkle.position().x, 1.7 * percent + 5, 0.01) << tile;
        const engine::Rect track = widget<engine::ProgressBar>(name + "ExpBar").worldBox();
        EXPECT_NEAR(sparkle.worldBox().center().x, track.left() + track.size.width * percent / 100, 0.5) << tile;
        EXPECT_GE(sparkle.worldBox().left(), widget(name + "CardBorder").worldBox().right() + 4) << tile;
    }
}

// A tap straight after the skip leaves NewCardLayer open; the one 2 seconds later closes it.
TEST_F(BattleResult, ADropIsRevealedBeforeLeaving) {
    fightUntilAward("Star: 2 CardID: 1 CardWID: 7");
    play(R"(tap Panel_Center
            tap 320 480
            tap 320 480
            see NewCardLayer
            wait 2.2
            tap 320 700
            tap SkipBtn
            absent SkipBtn
            tap 320 700
            wait 2
            see NewCardLayer
            tap 320 700
            see MainLayer)");
}

// No CardExps are sent, so CardInfo6 falls back to "+0".
TEST_F(BattleResult, StrangeValuesNeverHoldThePlayer) {
    fightUntilAward("Star: 9 MvpIdx: 6 ArmID: 100110 CardWID: 1");
    play(R"(tap Panel_Center
            picture RoleImage 492.png
            wait 4
            see CardInfo6/AddExpTTF "+0"
            tap 320 480
            see "環首刀"
            wait 2
            tap 320 480
            see MainLayer)");
}

}  // namespace
}  // namespace game
