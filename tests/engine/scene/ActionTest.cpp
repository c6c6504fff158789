/*
 * Checks how actions run on a node frame by frame: their timing, easing, adding up, pausing,
 * cancelling and faults. The fixture offers one node and an action that counts its runs. Tests
 * chain that action behind or inside others, so the count tells how far a sequence has come after
 * a given number of frames.
 */
#include "engine/scene/Sprite.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ActionTest : public StageTest {
protected:
    Node& node = scene().add<Node>();
    int calls = 0;
    const Action count = act::call([this] { ++calls; });
};

TEST_F(ActionTest, ChainsKeepExactTimeWhateverTheFrames) {
    // No step is a whole number of frames, and together they last 2.5 s.
    node.runSequence({act::repeat(act::sequence({act::moveBy(0.025, {1, 0}), count}), 100), act::hide()});
    // A hundred rounds of 0.025 s make 2.5 s. One frame earlier round 99, over at 2.475 s, has
    // counted and round 100 has not.
    advance(2.5 - kFrame);
    EXPECT_EQ(calls, 99);
    EXPECT_TRUE(node.isVisible());
    // The last move, its count and the hiding all fall into this one frame.
    step();
    EXPECT_EQ(calls, 100);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(node.position(), Vec2(100, 0));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, ConcurrentMovesAddUp) {
    node.runAction(act::moveTo(1, {100, 0}));
    node.runAction(act::spawn({act::moveBy(0.5, {0, 40}), act::bezierBy(1, {50, 50}, {-50, 50}, {10, 0})}));
    advance(1);
    // Each action adds its own share: 100 from moveTo and 10 from the end of the curve. In y the
    // 40 of moveBy stays, as the curve ends at 0.
    EXPECT_NEAR(node.position().x, 110, 0.01);
    EXPECT_NEAR(node.position().y, 40, 0.01);
}

TEST_F(ActionTest, EasesBendTheMiddleAndEndExactly) {
    const Action move = act::moveTo(1, {100, 0});
    // Positions after a quarter of the time. An easeIn of 3 gives 0.25 cubed, 1.5625 of 100. In
    // the last case the sequence is eased as a whole: 0.25 squared is 0.0625 s, an eighth of its
    // first move, so 1.25 of 10.
    const std::vector<std::pair<Action, float>> quarterWay{
        {move, 25},
        {act::easeIn(move, 3), 1.5625},
        {act::easeOut(move), 43.75},
        {act::easeInOut(move), 12.5},
        {act::easeExponentialIn(move), 0.46},
        {act::easeExponentialOut(move), 82.4},
        {act::easeIn(act::sequence({act::moveTo(0.5, {10, 0}), act::moveTo(0.5, {100, 0})})), 1.25},
    };
    for (const auto& [action, x] : quarterWay) {
        node.setX(0).runAction(action);
        advance(0.25);
        EXPECT_NEAR(node.position().x, x, 0.05);
        advance(0.75);
        EXPECT_EQ(node.position().x, 100);
    }
}

TEST_F(ActionTest, TurnsTheShortWayAndBlinksBackToHowItWas) {
    node.setRotation(350).runAction(act::spawn({act::rotateTo(1, 10), act::blink(1, 2)}));
    advance(0.6);
    // The short way from 350 to 10 is 20 degrees forward. After 0.6 s that is 350 + 12 = 362, or
    // 2.
    EXPECT_NEAR(std::remainder(node.rotation(), 360), 2, 0.01);
    EXPECT_FALSE(node.isVisible());
    advance(0.4);
    // The end is the angle asked for, 10, and not 370.
    EXPECT_EQ(node.rotation(), 10);
    EXPECT_TRUE(node.isVisible());
}

TEST_F(ActionTest, WhatIsStartedInAFrameRunsInTheNext) {
    // Both timers fire in the first step, but the actions they start wait for the second.
    node.after(0, [&] { node.runAction(count); });
    const Subscription timer = scheduler().after(0, [&] { node.runAction(count); });
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, AnEndlessInstantRunsOnceAFrameUntilItsTicketIsCancelled) {
    // An instant takes no time, so an endless repeat of it would never use up a frame. everyFrame
    // holds it to one round in each.
    Ticket ticket = node.runAction(act::everyFrame(act::forever(count)));
    advance(3 * kFrame);
    ticket.cancel();
    step();
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ACallMayStopOrPauseItsOwnSequence) {
    // Here the sequence is stopped from within its own running call, and its count must not
    // follow.
    node.runSequence({act::call([&] { node.stopAllActions(); }), count});
    step();
    node.runSequence({act::call([&] { node.pause(); }), count});
    advance(1);
    EXPECT_EQ(calls, 0);
    // The paused sequence goes on behind the call that paused it, without running that call again.
    node.resume();
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ActionsWaitOffStage) {
    node.runSequence({act::delay(0.5), count});
    advance(0.25);
    auto away = node.detach();
    advance(1);
    scene().addChild(std::move(away));
    // The second spent off stage does not count: 0.25 s of the delay had passed, so 0.25 s is
    // left.
    advance(0.25 - kFrame);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, AThrowingCallIsReportedAndTheSequenceGoesOn) {
    node.runSequence({act::call([] { throw std::runtime_error("broken"); }), count});
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ActionTest, AFrameAnimationOutlivesAPurge) {
    writeImage("fx/fire.png", Image(30, 10));
    writeFile("fx/fire.json", R"({"image": "fire.png", "frames": {"a": [0, 0, 10, 10], "b": [10, 0, 20, 10]}})");
    loadSpriteSheet("fx/fire.json");
    auto& sprite = scene().add<Sprite>();
    sprite.runAction(act::animate({"a", "b"}, 0.5));
    purgeCaches();

    advance(0.25);
    EXPECT_EQ(sprite.texturePath(), "a");
    // Each frame lasts 0.5 s, so at 0.75 s the second one shows, 20 wide.
    advance(0.5);
    EXPECT_EQ(sprite.size(), Size(20, 10));
    // The running animation kept its frames, but looking one up by name after the purge fails and
    // is reported.
    sprite.setFrame("a");
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("sprite frame")));
}

}  // namespace
}  // namespace engine
