// The frame-rate rules, on the engine's own clock: what a player started moves at every frame, an ambient loop at
// the ambient pace, and nothing moves, or is drawn, at rest.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/io/Http.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

/// What the frame loop did in a span of time.
struct Second {
    /// How often it woke.
    int wakes = 0;
    /// How many steps it took: one for each wake, but where input comes between them.
    int steps = 0;
    /// How many frames it drew.
    int drawn = 0;
    /// How many different places the watched node took.
    int samples = 0;
};

/// Drives the engine's own frame loop (Engine::run) on the test's clock, which moves on where the loop would wait.
class PaceTest : public WidgetTest {
protected:
    PaceTest() { engine.keepTimeBy(clock); }

    /// Runs the loop until `to` seconds from now, and counts what it did in its steps from `from` on: the wakes that
    /// led to them, the frames drawn after them, and the places that they gave the watched node.
    Second watch(const Node& watched, double from, double to) {
        constexpr double kRounding = 1e-6;
        const double start = clock.now();
        Second second;
        uint64_t wakesBefore = engine.wakes(), wakesIn = wakesBefore;
        std::optional<uint64_t> drawnBefore, drawnAfter;
        Vec2 last = watched.position();
        float lastRotation = watched.rotation();
        engine.run(to + 0.25, [&](double) {
            const double time = clock.now() - start;
            const bool moved = watched.position() != last || watched.rotation() != lastRotation;
            last = watched.position();
            lastRotation = watched.rotation();
            if (time < from - kRounding) {
                wakesBefore = wakesIn = engine.wakes();
            } else if (time < to - kRounding) {
                if (!drawnBefore) drawnBefore = director().drawCount();
                wakesIn = engine.wakes();
                ++second.steps;
                second.samples += moved;
            } else if (!drawnAfter) {
                drawnAfter = director().drawCount();
            }
        });
        second.wakes = static_cast<int>(wakesIn - wakesBefore);
        if (drawnBefore) second.drawn = static_cast<int>(drawnAfter.value_or(director().drawCount()) - *drawnBefore);
        return second;
    }

    /// A second to let what was started settle into its pace, and the second that is counted.
    Second settleAndRunASecond(const Node& watched) { return watch(watched, 1, 2); }

    Sprite& sprite = scene().add<Sprite>("tile.png");
};

TEST_F(PaceTest, WhatWasStartedMovesAtEveryFrameAndAnAmbientLoopAtThirty) {
    // It rises and starts again from the bottom, so that no two samples find it in one place, and fast enough that
    // each ambient sample shows.
    const Action bob = act::sequence({act::place({100, 100}), act::moveBy(1, {0, 30})});
    const std::vector<std::tuple<std::string, Action, int>> cases{
        {"a move", act::moveBy(5, {100, 0}), 60},
        {"a repeat that ends", act::repeat(bob, 10), 60},
        {"an endless bob", act::forever(bob), 30},
        {"a loop that starts after a pause", act::sequence({act::delay(0.5), act::forever(bob)}), 30},
        {"an endless spin marked as a player's", act::everyFrame(act::forever(act::rotateBy(1, 360))), 60},
        {"a long repeat marked as ambient", act::ambient(act::repeat(bob, 10)), 30},
    };
    for (const auto& [name, action, pace] : cases) {
        SCOPED_TRACE(name);
        sprite.stopAllActions();
        sprite.setPosition({100, 100}).setRotation(0);
        sprite.runAction(action);
        const Second second = settleAndRunASecond(sprite);
        EXPECT_EQ(second.samples, pace);
        EXPECT_EQ(second.drawn, pace);
        EXPECT_EQ(second.wakes, pace);
        EXPECT_EQ(second.steps, pace);
    }
}

TEST_F(PaceTest, AFrameAnimationWakesTheLoopAtItsTurnsAloneAndKeepsItsTiming) {
    // A star that twinkles through 14 frames a second, as the cards' stars do.
    constexpr int kFrames = 14;
    writeImage("fx/star.png", Image(10 * kFrames, 10));
    std::vector<std::string> names;
    std::string boxes;
    for (int i = 0; i < kFrames; ++i) {
        names.push_back("star" + std::to_string(i));
        boxes += (i ? ", \"" : "\"") + names.back() + "\": [" + std::to_string(10 * i) + ", 0, 10, 10]";
    }
    writeFile("fx/star.json", R"({"image": "star.png", "frames": {)" + boxes + "}}");
    loadSpriteSheet("fx/star.json");
    Sprite& star = scene().add<Sprite>();
    star.runAction(act::forever(act::animate(names, 1.0 / kFrames)));
    const auto watchTurns = [&] {
        engine.run(1, {});
        std::vector<double> turns;
        std::string shown = star.texturePath();
        const uint64_t wakes = engine.wakes(), drawn = director().drawCount();
        engine.run(1, [&](double) {
            if (star.texturePath() == shown) return;
            shown = star.texturePath();
            turns.push_back(clock.now());
        });
        return std::tuple(turns, engine.wakes() - wakes, director().drawCount() - drawn);
    };

    // Alone, the loop wakes and draws once for each frame of the star, each at its own turn.
    const auto [turns, wakes, drawn] = watchTurns();
    EXPECT_EQ(turns.size(), size_t{kFrames});
    EXPECT_NEAR(static_cast<double>(wakes), kFrames, 1);
    EXPECT_NEAR(static_cast<double>(drawn), kFrames, 1);
    // The first may come a frame late: the run before stopped a frame short of its end.
    for (size_t i = 2; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 1.0 / kFrames, 1e-4) << i;
    // Between its turns it is still an ambient loop, though nothing wakes the loop before the next one; hidden, it
    // is none.
    EXPECT_TRUE(Stage::current().runsAmbientLoops());
    star.setVisible(false);
    EXPECT_FALSE(Stage::current().runsAmbientLoops());
    star.setVisible(true);

    // Beside a bob sampled thirty times a second, it turns on the bob's samples and adds no wake of its own.
    sprite.runAction(act::forever(act::sequence({act::place({100, 100}), act::moveBy(1, {0, 30})})));
    const auto [sharedTurns, sharedWakes, sharedDrawn] = watchTurns();
    EXPECT_EQ(sharedTurns.size(), size_t{kFrames});
    EXPECT_NEAR(static_cast<double>(sharedWakes), 30, 1);
    EXPECT_NEAR(static_cast<double>(sharedDrawn), 30, 1);
}

TEST_F(PaceTest, AStepForATimerJustBeforeTheAmbientSampleTakesItWithoutMovingTheSamplesOn) {
    // A timer that wakes the loop a little before each second ambient sample, as a countdown or a blink may: the
    // sample comes early in the timer's frame, and the next ones stay on their own beat, so that the loop draws no
    // more than 30 frames a second. The bob is fast enough that each ambient sample shows.
    const Action bob = act::sequence({act::place({100, 100}), act::moveBy(1, {0, 30})});
    sprite.runAction(act::forever(bob));
    int calls = 0;
    const Ticket timer = sprite.every(2 * kAmbientInterval - 0.0011, [&] { ++calls; });
    const Second seconds = watch(sprite, 1, 5);
    EXPECT_GT(calls, 4 * 15);
    EXPECT_LE(seconds.samples, 4 * 30);
    EXPECT_LE(seconds.drawn, 4 * 30);
    // A frame's wait that ends past the sample makes it late, now and then.
    EXPECT_GE(seconds.samples, 4 * 30 - 4);
}

TEST_F(PaceTest, WhereAmbientLoopsRunWhatATimerChangesIsDrawnWithTheirNextSampleAndWhatInputChangesAtOnce) {
    // A bob fast enough that each ambient sample shows.
    const Action bob = act::sequence({act::place({100, 100}), act::moveBy(1, {0, 30})});
    sprite.runAction(act::forever(bob));
    // A countdown's tick, off the loops' beat.
    Label& count = scene().add<Label>("0");
    const Ticket ticking = count.every(0.25 + kFrame / 3, [&] { count.setText(std::stoi(count.text()) + 1); });
    const Second seconds = watch(sprite, 1, 3);
    // Each frame drawn is one of the loops' samples; a tick just before one may make it a frame late.
    EXPECT_EQ(seconds.drawn, seconds.samples);
    EXPECT_GE(seconds.samples, 60 - 3);
    EXPECT_LE(seconds.samples, 60);
    EXPECT_GE(std::stoi(count.text()), 10);

    // A press in a frame between two samples shows in that frame.
    sprite.onPress([&](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) sprite.setColor(Color::hex(0xff0000));
    });
    while (Stage::current().sampledAmbient()) step();
    engine.screenshot();
    director().touch(TouchPhase::Began, sprite.toWorld({sprite.size().width / 2, sprite.size().height / 2}));
    EXPECT_TRUE(director().needsDrawing());
}

TEST_F(PaceTest, BesideAmbientLoopsTheFrameInWhichAMoveEndsAndWhatIsTypedAreDrawnAtOnce) {
    sprite.runAction(act::forever(act::sequence({act::place({100, 100}), act::moveBy(1, {0, 10})})));
    Sprite& mover = scene().add<Sprite>("tile.png");
    mover.setPosition({0, 0});
    mover.runAction(act::moveBy(0.5 + kFrame / 2, {60, 0}));
    // After each step: where the mover is, and how many frames were drawn before the step's own.
    std::vector<std::pair<float, uint64_t>> steps;
    engine.run(1, [&](double) { steps.emplace_back(mover.position().x, director().drawCount()); });
    const auto end = std::ranges::find_if(steps, [](const auto& step) { return step.first == 60; });
    ASSERT_NE(end, steps.end());
    ASSERT_NE(end + 1, steps.end());
    EXPECT_EQ((end + 1)->second, end->second + 1);

    auto& field = scene().add<TextField>(Size(200, 40));
    field.beginEditing();
    engine.run(0.5, {});
    while (Stage::current().sampledAmbient()) step();
    engine.screenshot();
    director().keyboard().type("a");
    EXPECT_EQ(field.text(), "a");
    EXPECT_TRUE(director().needsDrawing());
}

TEST_F(PaceTest, AnAmbientLoopKeepsItsTimingAndStartsAtOnce) {
    sprite.setPosition({0, 0});
    sprite.runAction(act::forever(act::sequence({act::place({5, 5}), act::moveBy(1, {60, 0})})));
    step();
    EXPECT_EQ(sprite.position(), Vec2(5 + 1, 5));
    // Sampled every other frame, it is at most a frame behind, and exactly where it should be when sampled.
    advance(0.5 - kFrame);
    EXPECT_NEAR(sprite.position().x, 5 + 30, 1.01);
    advance(2 * kFrame);
    EXPECT_NEAR(sprite.position().x, 5 + 31, 1.01);
    advance(1.0);
    EXPECT_NEAR(sprite.position().x, 5 + 31, 1.01);
}

TEST_F(PaceTest, EndlessEmittersLoopingMovementsAndTimelinesAreAmbientAndTheirEndingKindsAreNot) {
    writeFile("endless.particle.json", R"({"image": "tile.png", "rate": 30, "life": 5})");
    writeFile("burst.particle.json", R"({"image": "tile.png", "rate": 30, "life": 5, "duration": 9})");
    writeFile("fx/arm.anim.json", R"json({"bones": [{"name": "arm", "image": "tile.png"}],
        "movements": {"idle": {"loop": true, "motions": {"arm": {"offset": [[0, 0], [100, 0]], "time": 1}}},
                      "swing": {"motions": {"arm": {"rotation": [0, 90], "time": 9}}}}})json");
    loadArmatureFile("fx/arm.anim.json");
    sprite.hide();

    auto& endless = scene().add<ParticleSystem>("endless.particle.json");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 30);
    endless.removeFromParent();
    auto& burst = scene().add<ParticleSystem>("burst.particle.json");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 60);
    burst.removeFromParent();

    Armature& armature = scene().add<Armature>("arm");
    armature.play("idle");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 30);
    armature.play("swing");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 60);
    armature.removeFromParent();

    Layout& layout = addLayout(R"({"children": [{"name": "Box", "size": [10, 10]}], "timelines": {
        "Spin": {"loop": true, "Box": {"rotation": [0, 360], "time": 1}},
        "Turn": {"Box": {"rotation": [0, 360], "time": 9}}}})");
    layout.play("Spin");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 30);
    layout.play("Turn");
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 60);
}

TEST_F(PaceTest, ASlowLoopIsSampledOnceItWouldShowAndKeepsItsTiming) {
    // A portrait that breathes, by 1.8 % in 4 s; its twin does the same once, at every frame; a badge turns in 1 s.
    Layout& layout = addLayout(R"({"children": [{"name": "Portrait", "size": [560, 760], "anchor": [0.5, 0.5]},
                                                {"name": "Twin", "size": [560, 760], "anchor": [0.5, 0.5]},
                                                {"name": "Badge", "size": [10, 10]}], "timelines": {
        "Breathe": {"loop": true, "Portrait": {"zoom": [1, 1.018, 1], "time": 4, "ease": "inOut"}},
        "Once": {"Twin": {"zoom": [1, 1.018, 1], "time": 4, "ease": "inOut"}},
        "Turn": {"loop": true, "Badge": {"rotation": [0, 360], "time": 1}}}})");
    const Node& portrait = layout.get("Portrait");
    const Node& twin = layout.get("Twin");
    layout.play("Breathe");
    layout.play("Once");
    int samples = 0;
    float last = portrait.scaleX();
    engine.run(3.9, [&](double) {
        if (portrait.scaleX() == last) return;
        last = portrait.scaleX();
        ++samples;
        // Where it is shown, it is where it would be at that moment.
        EXPECT_FLOAT_EQ(portrait.scaleX(), twin.scaleX());
    });
    // Its corners move 8.5 points in 2 s: some twelve samples a second, not thirty.
    EXPECT_GT(samples, 4 * 6);
    EXPECT_LT(samples, 4 * 18);
    // The badge's corners move 44 points a second: each ambient sample shows it.
    layout.stop("Breathe");
    layout.play("Turn");
    EXPECT_EQ(settleAndRunASecond(layout.get("Badge")).samples, 30);
}

TEST_F(PaceTest, ASlowMoveIsSampledOnceItWouldShowAndKeepsItsTiming) {
    // A badge that bobs by a point in a second, and its twin that does the same at every frame; then a loop that
    // changes what the rule cannot judge.
    Sprite& twin = scene().add<Sprite>("tile.png");
    const auto bob = [] { return act::sequence({act::moveBy(1, {0, 1}), act::moveBy(1, {0, -1})}); };
    sprite.runAction(act::forever(bob()));
    twin.runAction(act::everyFrame(act::forever(bob())));
    int samples = 0;
    float last = sprite.position().y;
    engine.run(2, [&](double) {
        if (sprite.position().y == last) return;
        last = sprite.position().y;
        ++samples;
        // Where it is shown, it is where it would be at that moment.
        EXPECT_FLOAT_EQ(sprite.position().y, twin.position().y);
    });
    // A point a second is a sample every 0.35 s, but the speed is looked at again every 0.2 s.
    EXPECT_NEAR(samples, 2 * 5, 1);
    sprite.stopAllActions();
    twin.stopAllActions();

    int steps = 0;
    sprite.runAction(act::forever(act::tween(1, [&](float) { ++steps; })));
    engine.run(1, {});
    steps = 0;
    engine.run(1, {});
    EXPECT_NEAR(steps, 30, 1);
}

TEST_F(PaceTest, ALoopThatPausesOrChangesItsSpeedIsShownWhereItIsAtEveryAmbientFrame) {
    // Beside drifting petals, a badge that waits and then hops, or creeps and then jumps; its twin does the same at
    // every frame. Shown where it is at each ambient frame, it is never more than a frame and a half of the hop away.
    scene()
        .add<Sprite>("tile.png")
        .runAction(act::forever(act::sequence({act::place({0, 0}), act::moveBy(1, {0, 30})})));
    Sprite& twin = scene().add<Sprite>("tile.png");
    const std::vector<std::pair<std::string, std::function<Action()>>> cases{
        {"a pause, then a hop",
         [] {
             return act::sequence({act::delay(2), act::moveBy(0.1, {0, 10}), act::moveBy(0.1, {0, -10})});
         }},
        {"a creep, then a jump",
         [] {
             return act::sequence({act::moveBy(2, {0, 1}), act::moveBy(0.1, {0, 10}), act::moveBy(0.1, {0, -11})});
         }},
    };
    for (const auto& [name, loop] : cases) {
        SCOPED_TRACE(name);
        for (Sprite* node : {&sprite, &twin}) {
            node->stopAllActions();
            node->setPosition({200, 200});
        }
        sprite.runAction(act::forever(loop()));
        twin.runAction(act::everyFrame(act::forever(loop())));
        float furthest = 0;
        engine.run(6,
                   [&](double) { furthest = std::max(furthest, std::abs(sprite.position().y - twin.position().y)); });
        EXPECT_LE(furthest, 10 / 0.1 * 1.5 / 30 + 1e-3);
    }
}

TEST_F(PaceTest, AtRestTheLoopSleepsUntilTheNextThingAndDrawsNothing) {
    Second second = settleAndRunASecond(sprite);
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);
    EXPECT_EQ(second.drawn, 0);
    EXPECT_EQ(second.wakes, 0);

    // A delay changes nothing, so the loop sleeps through it; so does a timer's wait. It wakes for each call alone.
    int calls = 0;
    sprite.after(0.75, [&] { ++calls; });
    Ticket timer = sprite.every(0.5, [&] { ++calls; });
    step();
    EXPECT_NEAR(director().timeToNextStep().value_or(0), 0.5 - kFrame, 1e-6);
    second = watch(sprite, 0, 2);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(second.drawn, 0);
    EXPECT_EQ(second.wakes, 5);
    // A step for each wake, and the run's first.
    EXPECT_EQ(second.steps, 5 + 1);

    // A long sleep is one step that takes all of it, and what the timer starts begins in the frame after, at its start.
    timer.cancel();
    sprite.setPosition({0, 0});
    sprite.after(3, [&] { sprite.runAction(act::moveBy(1, {60, 0})); });
    std::vector<double> steps;
    engine.run(3 + kFrame / 2, [&](double time) { steps.push_back(time); });
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NEAR(steps.back(), 3, 1e-9);
    EXPECT_EQ(sprite.position(), Vec2(0, 0));
    engine.run(0.5, {});
    EXPECT_NEAR(sprite.position().x, 30, 1.01);
}

TEST_F(PaceTest, WhatATimerStartsOnAnotherNodeInALongStepFirstRunsInTheFrameAfter) {
    Sprite& other = scene().add<Sprite>("tile.png");
    for (const bool timer : {true, false}) {
        for (const bool stoppedFirst : {false, true}) {
            SCOPED_TRACE(std::string(timer ? "a timer" : "an action") + (stoppedFirst ? ", after stopping all" : ""));
            const double start = clock.now();
            std::optional<double> firedAt;
            sprite.every(3, [&] {
                const auto fire = [&] {
                    if (!firedAt) firedAt = clock.now() - start;
                };
                if (stoppedFirst) timer ? other.stopAllTimers() : other.stopAllActions();
                timer ? other.every(0.5, fire) : other.after(0.5, fire);
            });
            // The other node has something of its own waiting, so that it takes part in the frame, after this one.
            timer ? other.every(10, [] {}) : other.after(10, [] {});
            engine.run(4, {});
            ASSERT_TRUE(firedAt);
            EXPECT_NEAR(*firedAt, 3.5, kFrame + 1e-6);
            for (Node* node : {static_cast<Node*>(&sprite), static_cast<Node*>(&other)}) {
                node->stopAllTimers();
                node->stopAllActions();
            }
        }
    }
}

TEST_F(PaceTest, AScrollThatGlidesOnAfterTheTouchRunsAtEveryFrame) {
    auto& list = scene().add<ListView>(Size(400, 400));
    for (int row = 0; row < 40; ++row) list.addItem(std::make_unique<Node>(Size(300, 100)));
    fling({200, 100}, {0, 300});
    const Second second = watch(*list.item(0)->parent(), 0.1, 0.35);
    EXPECT_EQ(second.wakes, 15);
    EXPECT_EQ(second.drawn, 15);
    EXPECT_EQ(second.samples, 15);
}

TEST_F(PaceTest, CountsAndTransitionsRunAtEveryFrame) {
    Label& count = scene().add<Label>("0");
    const Ticket counting = count.everyFrame([&](double) { count.setText(std::stoi(count.text()) + 1); });
    EXPECT_EQ(settleAndRunASecond(sprite).drawn, 60);
    EXPECT_EQ(settleAndRunASecond(sprite).wakes, 60);
    count.stopAllTimers();

    director().replaceScene(std::make_unique<Scene>(), {.duration = 5});
    const Second second = settleAndRunASecond(sprite);
    EXPECT_EQ(second.drawn, 60);
    EXPECT_EQ(second.wakes, 60);
}

TEST_F(PaceTest, ALoopAfterALeadRunsTheLeadAtEveryFrameAndTheLoopAtThirty) {
    // Down more slowly than up, so that no two samples either side of a turn find it in one place.
    const Action bob = act::forever(act::sequence({act::moveBy(0.4, {0, 10}), act::moveBy(0.6, {0, -10})}));
    const std::vector<std::pair<std::string, Action>> cases{
        {"a sequence", act::sequence({act::moveBy(2, {120, 0}), bob})},
        {"a spawn", act::spawn({act::moveBy(2, {120, 0}), bob})},
        {"an eased sequence", act::easeInOut(act::sequence({act::moveBy(2, {120, 0}), bob}), 2)},
    };
    for (const auto& [name, action] : cases) {
        SCOPED_TRACE(name);
        sprite.stopAllActions();
        sprite.setPosition({100, 100});
        sprite.runAction(action);
        EXPECT_EQ(watch(sprite, 0.5, 1.5).samples, 60);
        EXPECT_EQ(watch(sprite, 1, 2).samples, 30);
    }
    // Its timing is the same as if it had all run at every frame: the lead ends where it should, and the bob goes on.
    sprite.stopAllActions();
    sprite.setPosition({0, 0});
    sprite.runAction(act::sequence({act::moveBy(2, {120, 0}), bob}));
    engine.run(2.25, {});
    EXPECT_NEAR(sprite.position().x, 120, 1e-3);
    EXPECT_NEAR(sprite.position().y, 10 * 0.25 / 0.4, 0.7);
}

TEST_F(PaceTest, ALoopOnANodeThatIsNotShownNeitherWakesNorDrawsAndKeepsItsTime) {
    Layout& layout = addLayout(R"({"children": [{"name": "Badge", "children": [{"name": "Dot", "size": [10, 10]}]}],
        "timelines": {"Pulse": {"loop": true, "autoplay": true, "Dot": {"rotation": [0, 360], "time": 1}}}})");
    Node& dot = layout.get("Dot");
    const double started = clock.now();
    sprite.runAction(act::forever(act::rotateBy(1, 360)));
    sprite.hide();
    EXPECT_EQ(settleAndRunASecond(sprite).wakes, 30);
    layout.get("Badge").hide();
    Second second = settleAndRunASecond(dot);
    EXPECT_EQ(second.wakes, 0);
    EXPECT_EQ(second.drawn, 0);
    EXPECT_EQ(second.samples, 0);
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);
    EXPECT_EQ(director().pace(), std::nullopt);

    // Shown again, it is where it would have been had it run all along, give or take a sample.
    layout.get("Badge").show();
    sprite.show();
    advance(kAmbientInterval);
    const double turn = std::remainder(sprite.rotation() - 360 * (clock.now() - started), 360);
    EXPECT_LE(std::abs(turn), 360 * kAmbientInterval + 1e-3);
    second = settleAndRunASecond(dot);
    EXPECT_EQ(second.wakes, 30);
    EXPECT_EQ(second.samples, 30);
}

TEST_F(PaceTest, ABlinkThatHidesItsOwnNodeGoesOnAndSleepsOnlyUnderAHiddenNodeAbove) {
    Node& panel = scene().add<Node>();
    Sprite& caption = panel.add<Sprite>("tile.png");
    caption.runAction(act::forever(act::blink(1, 3)));
    int shownSteps = 0, hiddenSteps = 0;
    engine.run(2, [&](double) { ++(caption.isVisible() ? shownSteps : hiddenSteps); });
    // Three blinks a second, sampled thirty times a second, a step each: half the steps show it.
    EXPECT_NEAR(shownSteps + hiddenSteps, 60, 1);
    EXPECT_GT(shownSteps, 25);
    EXPECT_NEAR(shownSteps, hiddenSteps, 6);

    panel.hide();
    EXPECT_EQ(settleAndRunASecond(caption).wakes, 0);
    EXPECT_EQ(director().pace(), std::nullopt);
    panel.show();
    shownSteps = hiddenSteps = 0;
    engine.run(1, [&](double) { ++(caption.isVisible() ? shownSteps : hiddenSteps); });
    EXPECT_GT(shownSteps, 12);
    EXPECT_NEAR(shownSteps, hiddenSteps, 6);
}

TEST_F(PaceTest, ARequestThatIsNotAnsweredDoesNotHoldUpTheTestsClock) {
    // A port that takes the connection and never answers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const Subscription request = http().get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/",
                                            [](const HttpResponse&) {}, {.timeout = 20});
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    engine.run(0.5, [&](double) { ++frames; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_GE(frames, 25);
    EXPECT_EQ(http().pendingCount(), 1u);
    close(listener);
}

}  // namespace
}  // namespace engine
