/*
 * Drives the running game through scripted play steps and direct calls on app(), checking which
 * layer or view is on show after each change, and then tests ScreenRegistry and
 * BackKeyPadEventManager as plain objects without the game. In the game tests a script first
 * brings the game to a known state, a call asks for a change, and the next script waits for the
 * change to settle before it looks. Weak handles show whether a hub or layer outlived a change
 * without keeping it alive themselves.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/ReconnectManager.h"
#include "app/shell/BackKeyPadEventManager.h"
#include "app/shell/BaseLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "app/shell/ScreenRegistry.h"
#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using Navigation = PlayTest;

TEST_F(Navigation, TheLastOfTwoRequestsDuringALeaveIsTheLayerShown) {
    play("login veteran\ntap CheckBox_Team\nsee TeamLayer\nwait 1");
    // No frame runs between the two calls, so the second request arrives while TeamLayer is still
    // leaving for the first.
    app().enterMallLayer();
    app().enterExecutionLayer();
    EXPECT_TRUE(runningHub()->isSwapping());
    play("see ExecutionLayer\nwait 2\nabsent MallLayer\nabsent TeamLayer\nsee ExecutionLayer");
}

TEST_F(Navigation, TheHubIsKeptUnlessAViewCoversIt) {
    play("login veteran");
    const Weak<Hub> first = runningHub();
    const Weak<BaseLayer> home = first->outLayer();
    // Neither call has anything to change here, so the layer must stay the same object, which the
    // weak handle shows.
    app().enterMainLayer();
    app().popView();
    play("wait 1");
    EXPECT_TRUE(home);

    // One pop must lead back to MainLayer although the view was asked for twice, so a repeated
    // push may not stack a second view.
    app().pushArmSelView([](int64_t) {});
    app().pushArmSelView([](int64_t) {});
    play("see ArmSelView\nwait 1");
    app().popView();
    play("see MainLayer\nis CheckBox_Home selected\nsee CheckBox_Manor");
    EXPECT_EQ(runningHub(), first.get());

    app().pushArmSelView([](int64_t) {});
    play("see ArmSelView\nwait 1");
    // Here the view is not popped: a hub layer is asked for from under it. That gives a new hub,
    // and the first must be freed.
    app().enterTeamLayer();
    play("see TeamLayer\nwait 1");
    EXPECT_FALSE(first);
}

TEST_F(Navigation, ALogoutUnderAViewEndsItAndTheReSender) {
    play("login veteran");
    app().pushArmSelView([](int64_t) {});
    play("see ArmSelView\nwait 1");
    // The callback fails the test if it runs at all, whether on the login screen or after the
    // second login.
    reconnectManager().addCustomReconnect(2, [] { ADD_FAILURE() << "the re-sender outlived its login"; });
    app().logout();
    play("see LoginScene\nwait 5\nlogin\nis CheckBox_Home selected\nabsent ArmSelView");
}

TEST_F(Navigation, AHomeScreenWithoutALeaderHasNoPortrait) {
    play("login veteran\ntap Button_Spirit\nsee ExecutionLayer");
    // The cards are emptied while ExecutionLayer is open, so the home screen comes back with no
    // card to take a portrait from.
    mainPlayer().getCardManager().resetAllData();
    play("tap closeBtn\nsee Button_Fight\nwait 1\ntap 320 500\nabsent RolePic\nabsent RolePicEffect");
}

TEST(ScreenRegistry, AnUnknownNameOrAnotherKindOfScreenIsAFault) {
    ScreenRegistry screens;
    screens.add<Node>("Plain");
    EXPECT_NE(screens.make<Node>("Plain"), nullptr);
    // The exception tells the faults apart: an unknown name, a built object that is not of the
    // type asked for, or arguments other than those the factory was added with.
    EXPECT_THROW(screens.make<Node>("Missing"), std::out_of_range);
    EXPECT_THROW(screens.make<Hub>("Plain"), std::bad_cast);
    EXPECT_THROW(screens.make<Node>("Plain", 7), std::bad_any_cast);
    EXPECT_THROW(screens.kind("Missing"), std::out_of_range);
}

TEST(ScreenRegistry, KnowsEachScreensKindWithoutBuildingIt) {
    ScreenRegistry screens;
    screens.add<Node>("Plain");
    screens.add<Scene>("Stage");
    // kind() is given no int, so the kind of a factory that needs one has to be known without
    // calling it.
    screens.addFactory<int>("Made", [](int) { return std::make_unique<Scene>(); });
    EXPECT_EQ(screens.kind("Plain"), ScreenKind::Overlay);
    EXPECT_EQ(screens.kind("Stage"), ScreenKind::Scene);
    EXPECT_EQ(screens.kind("Made"), ScreenKind::Scene);
}

TEST(BackKeyStack, RunsAndPopsTheTopHandlerOnlyWhenDeepEnough) {
    BackKeyPadEventManager stack;
    std::string ran;
    stack.dispatchExitEvent();
    stack.addListener([&] { ran += "bottom "; });
    EXPECT_EQ(stack.addListener([&] { ran += "top "; }), 2u);
    // With two handlers on the stack, a required depth of 3 runs nothing, while 1 runs the top
    // handler and removes it.
    stack.dispatchExitEvent(3);
    stack.dispatchExitEvent(1);
    EXPECT_EQ(ran, "top ");
    EXPECT_TRUE(stack.isBackToExitGame());
}

TEST(BackKeyStack, AScreensHandlerLeavesWithIt) {
    BackKeyPadEventManager stack;
    stack.addListener([] {});
    for (int visit = 0; visit < 3; ++visit) {
        // The subscription ends with each turn of the loop and takes its handler along, so the
        // depth goes from 2 back to 1 and never grows.
        const Subscription shown = stack.addListenerWhileShown([] {});
        EXPECT_EQ(stack.depth(), 2u);
    }
    EXPECT_EQ(stack.depth(), 1u);
    std::string ran;
    Subscription shown = stack.addListenerWhileShown([&] { ran += "shown "; });
    stack.dispatchExitEvent();
    // The dispatch has already popped this handler, so the cancel comes late and must do no harm.
    shown.cancel();
    EXPECT_EQ(ran, "shown ");
    EXPECT_TRUE(stack.isBackToExitGame());
}

}  // namespace
}  // namespace game
