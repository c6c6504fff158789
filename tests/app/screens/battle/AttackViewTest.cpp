/*
 * Plays whole battles on a headless screen, with the test acting as both player and server.
 * Scripts passed to play() tap buttons, push answers and wait for nodes or requests, while
 * enter(), fight() and blow() build the common parts. A campaign battle goes from the choice of a
 * layout through the fight and the chase offer to the award; an arena battle ends on its grade.
 * Many tests push wrong, late or repeated answers to show that the view acts only on the step it
 * awaits.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/battle/BattleTest.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

namespace {

// Tolerance in seconds for the measured times, since a step is noticed only on a frame.
constexpr double kFrames = 0.12;

using CampaignBattle = BattleTest;

TEST_F(CampaignBattle, KeepsItsTimesFromTheScoutToTheChaseOffer) {
    enter(kBossNode, 0);
    EXPECT_EQ(heard().music(), "music/bossattack.mp3");
    play("see zhenchaqingbao");
    EXPECT_NEAR(timeOf("see zhenchashibai"), 2 + 2.8, kFrames);
    EXPECT_NEAR(timeOf("see chooseLayout"), 2.5, kFrames);
    play("wait 1\nabsent FastFightBtn\ntap Button_3");
    // The second tap changes nothing: the request still carries layout 3, which was tapped first.
    EXPECT_NEAR(timeOf("tap Button_4\nsent TOLLGATE_REQ MsgType: 5 LineUp { LineUp: 3 FastFight: 0 SectionID: 14 }"),
                2.3, kFrames);
    play("wait 1\nno-more TOLLGATE_REQ");
    // An unanswered request is repeated. With the second waited above, that is five seconds after
    // the first one.
    EXPECT_NEAR(timeOf("sent TOLLGATE_REQ MsgType: 5 LineUp { LineUp: 3 }"), 4, kFrames);

    play("push TOLLGATE_RES MsgType: 5 LineUp { FightInfo { " + blow(0, 0, 1, 5) + blow(1, 0, 0, 0, 4, 4) + "} }");
    play("see bairenzhan");
    EXPECT_NEAR(timeOf("see bloodFont \"5\""), 2 + 1.3, kFrames);
    play("gone bloodFont");
    // The label of the first blow has to go before this is looked for; the second blow does no
    // damage and shows M instead of a number.
    play("see bloodFont \"M\"");
    EXPECT_NEAR(timeOf("see GiveUpBtn"), 0.35 + 0.15, 2 * kFrames);
    play("no-more TOLLGATE_REQ");
}

TEST_F(CampaignBattle, WoundsShowOnTheCardsAndTheLastEnemyEndsTheFight) {
    play("server card 2 Hp: 50 MaxHp: 100\nserver card 3 Hp: 0");
    enter(kBossNode);
    play(
        "see RoleBg2/BitmapLabelHp \"50/100\"\npercent RoleBg2/HpBarG 50\nabsent RoleBg2/HurtIcon\nis RoleBg3/RoleIcon "
        "grey");
    // Card 2 starts at 50 and loses 21 and then 5, so its bar stands at 29 and then at 24,
    // changing from HpBarG to HpBarY to HpBarR on the way. The three blows of 9999 fell the
    // enemies, after which the award is requested with no chase offer.
    fight(blow(1, 0, 1, 21) + blow(1, 1, 1, 5) + blow(0, 0, 0, 9999, 3) + blow(0, 1, 1, 9999) + blow(0, 3, 2, 9999) +
          blow(0, 0, 0, 1, 1, 4));
    play(R"(picture RoleBg7/CardBorder bossgold.png
            percent RoleBg2/HpBarY 29
            picture RoleBg2/HurtIcon map_state_lightinjured.png
            percent RoleBg2/HpBarR 24
            see PerfectAttack
            is RoleBg7/RoleIcon grey
            absent PerfectAttack
            picture RoleBg7/HurtIcon map_state_retreat.png
            sent TOLLGATE_REQ MsgType: 6 Award { SectionID: 14 TollgateID: 901405 }
            absent GiveUpBtn)");
    // The wound is written back to the player's card and not only drawn.
    EXPECT_EQ(mainPlayer().getCardManager().getTeamPlayerByIndex(1, 2)->getHp(), 24);
}

TEST_F(CampaignBattle, TheFirstChaseChoiceDisablesBothButtons) {
    enter();
    fight();
    // The point is taken before the first tap, so the second press lands there whatever state the
    // button is in by then.
    const Vec2 giveUp = harness.aimAt(playtest::Target("GiveUpBtn"));
    play("tap ContinueBtn");
    harness.tap(giveUp);
    // Only the first choice is sent. When the server refuses the chase, the battle goes on to ask
    // for its award instead of stopping.
    play(R"(sent TOLLGATE_REQ MsgType: 4 Select { Exit: 0 SectionID: 33 TollgateID: 903301 }
            unsent TOLLGATE_REQ MsgType: 6
            push TOLLGATE_RES MsgType: 4 FightSelect { Succ: 3 }
            sent TOLLGATE_REQ MsgType: 6)");
    EXPECT_EQ(heard().music(), "music/norcatch.mp3");
}

TEST_F(CampaignBattle, TheTutorialsFightSkipsTheChooserAndTheGrade) {
    guideManager().episode = Episode::Dialogue;
    app().pushAttackView(7011, 701101, 1, 1, false);
    // The request goes out with layout 0 though no button was tapped.
    play(R"(sent TOLLGATE_REQ MsgType: 5 LineUp { LineUp: 0 SectionID: 7011 }
            push TOLLGATE_RES MsgType: 5 LineUp { Succ: 0 }
            see GuideOverlay
            tap ContinueBtn
            is GiveUpBtn disabled
            sent TOLLGATE_REQ MsgType: 4
            push TOLLGATE_RES MsgType: 4 FightSelect { Succ: 0 }
            sent TOLLGATE_REQ MsgType: 6)");
    guideManager().episode = Episode::Off;
    // No tap stands between the award and the main layer, as the grade is left out.
    play("push TOLLGATE_RES MsgType: 7 Award { Succ: 0 Award { Star: 1 } }\nsent ROLE_DETAIL_INFO_REQ\nsee MainLayer");
}

TEST_F(CampaignBattle, APressFromBeforeTheChaseGuideChoosesNothing) {
    enter();
    fight();
    play("see GiveUpBtn\nwait 0.2\nabsent GuideOverlay");
    guideManager().episode = Episode::Dialogue;
    const Node& giveUp = *runningScene().find("GiveUpBtn");
    // The press begins on the free button and ends after the guide has covered it. Taking the
    // release as a click would give up the chase; only the tap on the guide's lit spot may choose.
    director().touch(TouchPhase::Began, giveUp.worldPosition());
    play("see GuideOverlay");
    director().touch(TouchPhase::Ended, giveUp.worldPosition());
    play("wait 1\ntap lit\nsent TOLLGATE_REQ MsgType: 4\nunsent TOLLGATE_REQ MsgType: 6");
}

TEST_F(CampaignBattle, ActsOnlyOnTheFirstAnswerToTheStepAwaited) {
    enter();
    // No award has been asked for yet, so this failure must not end the battle.
    play("push TOLLGATE_RES MsgType: 7 Award { Succ: -1 }");
    fight(blow(0, 0, 0, 1));
    // A second answer to the same step. Had it been played, its 9999 would have felled the enemy,
    // whose icon is checked for colour below.
    play("push TOLLGATE_RES MsgType: 5 LineUp { FightInfo { " + blow(0, 0, 0, 9999) + "} }");
    play(R"(tap GiveUpBtn
            count RoleBg7/RoleIcon 1
            is RoleBg7/RoleIcon coloured
            sent TOLLGATE_REQ MsgType: 6
            push TOLLGATE_RES MsgType: 7 Award { Succ: 0 Award { Star: 5 } }
            push TOLLGATE_RES MsgType: 7 Award { Succ: 0 Award { Star: 5 } }
            push TOLLGATE_RES MsgType: 7 Award { Succ: -1 }
            wait 1
            count Dabai 1)");
}

TEST_F(CampaignBattle, AnyFailureCodeLeadsOutOfTheBattle) {
    enter();
    // A refused fight still asks for the award, and a refused award leads back to the main layer.
    // The wait of 11 seconds is longer than two repeat intervals, so a repeat left running would
    // show up.
    play(R"(tap Button_1
            sent TOLLGATE_REQ MsgType: 5
            push TOLLGATE_RES MsgType: 5 LineUp { Succ: 4 }
            sent TOLLGATE_REQ MsgType: 6
            push TOLLGATE_RES MsgType: 7 Award { Succ: 4 }
            see MainLayer
            wait 11
            no-more TOLLGATE_REQ)");
}

TEST_F(CampaignBattle, AMalformedFightNeitherCrashesNorStalls) {
    enter();
    // Indices of 9 point past the cards, one entry has nothing but a phase, and the phases come
    // out of order. INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be
    // negated.
    fight(blow(0, 9, 0, 5) + blow(0, 0, 9, 5) + blow(0, 0, 0, 5, 1, 9) + blow(1, 0, 0, INT32_MIN, 42) +
          "Hurt { Phase: 2 }" + blow(0, 0, 0, 1, 1, 2) + blow(1, 0, 0, 1, 1, 2) + blow(0, 0, 0, 1, 1, 2));
    play("see GiveUpBtn");
}

using ArenaBattle = BattleTest;

TEST_F(ArenaBattle, StartsAtFullHealthAndEndsOnItsGrade) {
    // The server reports 3 of 500 health, yet the card is expected to enter the arena with 500.
    play("push JJC_RES MsgType: 5 SelfEnemy { Cards { ID: 401 WID: 9 Lvl: 1 Hp: 3 MaxHp: 500 } }");
    // The second round would start with wounds if the first had left any on the cards.
    for (int round = 0; round < 2; ++round) {
        app().pushPvpAttackView(1);
        play("percent RoleBg1/HpBarG 100\ntap Button_2\nsent JJC_REQ MsgType: 7 Lineup { Lineup: 2 }");
        const std::string answer =
            "push JJC_RES MsgType: 4 Fight { Star: 4 " + blow(1, 0, 0, 99) + blow(0, 0, 0, 7, 1, 6) + "}";
        // The answer comes twice, and the blow of 7 must count once: 500 - 7 = 493.
        play(answer + "\n" + answer);
        play(R"(see RoleBg7/BitmapLabelHp "500/500"
                see zhuijituru
                see Xiaobai
                see RoleBg7/BitmapLabelHp "493/500"
                absent RoleBg8/RoleIcon
                tap Panel_Center
                see MainLayer
                wait 1)");
        EXPECT_EQ(heard().music(), "music/fail.mp3");
    }
    const CardPtr leader = mainPlayer().getCardManager().getTeamLeader(1);
    // The leader took 99 in both rounds. Arena damage stays in the view, unlike the wounds of a
    // campaign battle.
    EXPECT_EQ(leader->getHp(), leader->getMaxHp());
}

TEST_F(ArenaBattle, ARefusedFightClosesTheView) {
    app().pushPvpAttackView(0);
    // A refused arena fight returns straight to the main layer, without the award request that
    // follows a refused campaign fight.
    play("tap Button_1\nsent JJC_REQ MsgType: 7\npush JJC_RES MsgType: 4 Fight { Succ: 2 }\nsee MainLayer");
}

}  // namespace
}  // namespace game
