/*
 * Checks the hub's changes of layer, its tabs, back key, bars and red dots, mostly where two
 * inputs come close together or data is missing. The scripts act as the player and the server,
 * while direct calls to the app and the clock set up moments that a script alone could not hit.
 */
#include "app/screens/hub/MainScene.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/base/Runtime.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using HubScene = PlayTest;

TEST_F(HubScene, OfTwoRequestsDuringALeaveAnimationTheLaterIsShown) {
    play("login veteran\ntap CheckBox_Team\nsee TeamLayer\nwait 1");
    app().enterMallLayer();
    // One frame starts the leave animation, so the second request falls into it.
    harness.step();
    ASSERT_TRUE(runningHub()->isSwapping());
    app().enterExecutionLayer();
    play("gone TeamLayer\nsee ExecutionLayer\nwait 2\nsee ExecutionLayer\nabsent MallLayer");
}

TEST_F(HubScene, ATabWhoseLayerWasOvertakenDoesNotStayLit) {
    play("login veteran\ntap CheckBox_Shop\nsee MallLayer\nwait 2\ntap CheckBox_Team\ntap ExtraBuyButton");
    // The shop's layer won, so its tab must be lit and the team's tab must answer again.
    play("wait 2\nsee MallLayer\nis CheckBox_Shop selected\ntap CheckBox_Team\nsee TeamLayer");
}

TEST_F(HubScene, ClosingTheFightPanelLocksNoOtherTab) {
    play("login veteran\nwait 2\ntap Button_Fight\ntap CheckBox_Home\nabsent Panel_Attack");
    EXPECT_TRUE(widget("CheckBox_Team").isTouchEnabled());
    EXPECT_TRUE(widget("CheckBox_Manor").isTouchEnabled());
    EXPECT_FALSE(widget("CheckBox_Home").isTouchEnabled());
}

TEST_F(HubScene, ASecondTabTapInTheSameClockSecondIsTakenBack) {
    play("login veteran\nwait 2\ntap Button_Fight");
    // Steps to the start of a new clock second, so that both taps fall into the same one.
    // Otherwise a second could end between them and the later tap would count.
    for (const int64_t second = deviceTime(); deviceTime() == second;) harness.step();
    play("tap CheckBox_Home\ntap CheckBox_Team\nis CheckBox_Team unselected\nwait 1\nsee MainLayer");
}

TEST_F(HubScene, TheBackKeyIsLockedForTwoWholeSeconds) {
    play("login veteran\nback\ntap Cancel\nwait 1\nback\nabsent ConfirmBoxLayer\nwait 2\nback\nsee ConfirmBoxLayer");
}

TEST_F(HubScene, HomeStandsWithoutALeader) {
    play("login veteran\ntap Button_Spirit\nsee ExecutionLayer");
    // Emptied while another layer is open, so that the home layer is entered without a leader.
    mainPlayer().getCardManager().resetAllData();
    play("tap closeBtn\nsee MainLayer\nwait 1\ntap 320 500\nabsent RolePic\nabsent RolePicEffect");
    play("tap Button_Fight\nsee Panel_Attack");
}

TEST_F(HubScene, TheBarsStayWithinTheirEndsAndAnUnknownLevelKeepsTheLimits) {
    play("login veteran");
    // Read before the push, because level 9999 has no table row and the old limit must stay.
    const int limit = mainPlayer().getPhyStrenMax();
    play("allow-missing rolelvlDef\npush ROLE_INFO_CHG BaseInfo { Lvl: 9999 Exp: -5 Tili: 99999 }");
    play(fmt::format("see BarProgressDesc \"99999/{}\"\npercent SpiritBar 100\npercent PlayerExpBar 0", limit));
}

TEST_F(HubScene, RedDotsComeASecondAfterEnteringAndFollowTheirCondition) {
    play("login veteran\nabsent Button_Spirit/TipsIcon\nwait 1.1\nsee Button_Spirit/TipsIcon");
    play(fmt::format("server set NextFreeAddTiliTime: {}", deviceTime() + 10));
    play("wait 1\nabsent Button_Spirit/TipsIcon\nsee Button_Spirit/TipsIcon");
}

}  // namespace
}  // namespace game
