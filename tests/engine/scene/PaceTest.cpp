// The frame-rate rules, on the engine's own clock: what a player started moves at every frame, an ambient loop at
// the ambient pace, and nothing moves, or is drawn, at rest.

#include "engine/scene/Armature.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

/// Takes a frame's drawing and shows nothing.
class BlindCanvas final : public Canvas {
public:
    void drawQuad(const Paint&, const Quad&) override {}
    void drawGlyphs(const GlyphRun&, const Transform&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginLayer() override {}
    void beginErasing(float) override {}
    void endLayer() override {}
    float pixelsPerPoint() const override { return 1; }
};

/// What one second of the frame loop did.
struct Second {
    /// How often the loop woke to run a frame.
    int wakes = 0;
    /// How many frames were drawn.
    int drawn = 0;
    /// How many different places the watched node took.
    int samples = 0;
};

class PaceTest : public WidgetTest {
protected:
    /// Runs one second as the frame loop does: a frame, drawn if the picture changed, and then a sleep until the
    /// next thing is due, but never less than a frame.
    Second runASecond(const Node& watched) {
        BlindCanvas canvas;
        Second second;
        Vec2 last = watched.position();
        float lastRotation = watched.rotation();
        for (double time = 0; time < 1 - 1e-9;) {
            const double rest = std::max(kFrame, director().timeToNextStep().value_or(1));
            const double lap = std::min(rest, 1 - time);
            clock.advance(lap);
            engine.step(lap);
            time += lap;
            ++second.wakes;
            if (director().needsDrawing()) {
                director().draw(canvas);
                ++second.drawn;
            }
            if (watched.position() != last || watched.rotation() != lastRotation) ++second.samples;
            last = watched.position();
            lastRotation = watched.rotation();
        }
        return second;
    }

    /// A second to let what was started settle into its pace, and the second that is counted.
    Second settleAndRunASecond(const Node& watched) {
        runASecond(watched);
        return runASecond(watched);
    }

    Sprite& sprite = scene().add<Sprite>("tile.png");
};

TEST_F(PaceTest, WhatWasStartedMovesAtEveryFrameAndAnAmbientLoopAtThirty) {
    const Action bob = act::sequence({act::moveBy(0.5, {0, 10}), act::moveBy(0.5, {0, -10})});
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
    }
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

TEST_F(PaceTest, AtRestTheLoopSleepsUntilTheNextThingAndDrawsNothing) {
    runASecond(sprite);
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);
    EXPECT_EQ(runASecond(sprite).drawn, 0);

    // A delay changes nothing, so the loop sleeps through it; so does a timer's wait.
    int calls = 0;
    sprite.after(0.75, [&] { ++calls; });
    const Ticket timer = sprite.every(0.5, [&] { ++calls; });
    step();
    EXPECT_NEAR(director().timeToNextStep().value_or(0), 0.5 - kFrame, 1e-6);
    const Second second = runASecond(sprite);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(second.drawn, 0);
    EXPECT_LE(second.wakes, 4);

    // An ambient loop wakes the loop only when it is sampled; what a player starts wakes it at every frame.
    sprite.runAction(act::forever(act::rotateBy(1, 360)));
    for (int frame = 0; frame < 2; ++frame) {
        step();
        EXPECT_GT(director().timeToNextStep().value_or(0), kFrame / 2);
        EXPECT_LE(director().timeToNextStep().value_or(1), kAmbientInterval);
    }
    sprite.runAction(act::moveBy(1, {10, 0}));
    step();
    EXPECT_EQ(director().timeToNextStep(), 0);
}

}  // namespace
}  // namespace engine
