/*
 * Tests the parts behind random play: finding the way back from a screen, the conditions that fail
 * a run, and the tally of screens seen. play() runs lines that are meant to pass. Where a failure
 * is expected, runScript() returns its text, or nothing if the script passed, and escape() throws
 * a Failure.
 */
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/dialogs/ReconnectLayer.h"
#include "playtest/Escape.h"
#include "playtest/Failure.h"
#include "playtest/ScreenTally.h"
#include "playtest/Script.h"
#include "support/play/PlayTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

using Monkey = PlayTest;

TEST_F(Monkey, TheWayHomeIsFoundFromDeepScreens) {
    for (const char* way : {"open ForgeScene", "open ManorScene", "open StrenLayer", "open TeamLayer", "tap Mask",
                            // The settings open over the notice, whose button a touch then cannot reach.
                            "open TouchEffectLayer\ntap Button_GameNotice\nwait 1\ntap Mask",
                            "open ExploreScene\ntap addTiliBtn", "open ArmSelView"}) {
        // Each round logs in again, because an escape may end at the login screen as well as at
        // home.
        play("login veteran");
        if (std::string_view(way) == "open ArmSelView") {
            // This view is opened with a callback for the choice, so it is pushed through the app.
            game::app().pushArmSelView([](int64_t) {});
        } else {
            play(way);
        }
        play("wait 2");
        // Without this check, a way that opened nothing would let the test pass with nothing to
        // escape from.
        ASSERT_FALSE(isAtHomeOrLogin(harness)) << way;
        escape(harness);
        EXPECT_TRUE(isAtHomeOrLogin(harness)) << way;
    }
}

TEST_F(Monkey, AScreenThatCannotBeLeftFailsTheRun) {
    play("login veteran");
    // Nothing is reconnecting, so nothing takes it away.
    harness.scene().addAt<game::ReconnectLayer>(999).showHoldOnLayer();
    try {
        escape(harness);
        ADD_FAILURE() << "the trap was left";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("no way back"));
    }
}

TEST_F(Monkey, AHoldOnLayerMayStayOnlyWhileTheServerIsSilent) {
    play("login veteran\nserver mute");
    harness.scene().addAt<game::ReconnectLayer>(999).showHoldOnLayer();
    // While the server is mute, the run must pass with the layer in place. After the resume the
    // same layer is still there, and now it must fail the run.
    play("monkey 200");
    EXPECT_THAT(runScript(harness, "probe", "server resume\nmonkey 200").value_or("passed"),
                HasSubstr("the hold-on layer has stayed"));
}

TEST_F(Monkey, AQuestionWithoutWordsFailsTheRun) {
    play("login veteran");
    // The question has an empty text, and a single step of the monkey must be enough to notice it.
    game::runningHub()->confirmBox().showConfirmMessageBox("", [] {});
    EXPECT_THAT(runScript(harness, "probe", "monkey 1").value_or("passed"), HasSubstr("without words"));
}

TEST_F(Monkey, TheTallyCountsEachComingOnStageAndTheActionsSeen) {
    play("login veteran");
    ScreenTally tally;
    // Counts MainScene as entered before there has been an action.
    tally.look(harness.scene());
    for (const char* line : {"open ForgeScene", "wait 1", "open MainLayer", "open ForgeScene"}) {
        play(line);
        tally.lookAfterAction(harness.scene());
    }
    // ForgeScene comes on stage twice and is seen after three actions: its first opening, the wait
    // and its second opening. MainScene also comes twice, at the first look and on the return, but
    // is seen after one action.
    const std::string report = tally.report();
    EXPECT_THAT(report, HasSubstr("actions 4\n"));
    // The line breaks on both sides keep a longer name or a longer number from matching.
    EXPECT_THAT(report, HasSubstr("\nForgeScene 2 3\n"));
    EXPECT_THAT(report, HasSubstr("\nMainScene 2 1\n"));
}

}  // namespace
}  // namespace playtest
