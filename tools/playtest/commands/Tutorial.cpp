// Following the tutorial.

#include "app/shell/guide/GuideOverlay.h"
#include "playtest/Commands.h"
#include "playtest/Moves.h"

namespace playtest {

using namespace engine;

namespace {

/// A story line ignores taps within the second in which it appeared.
constexpr double kReadingTime = 1;
constexpr double kMoveTime = 0.5;
constexpr int kMostMoves = 1000;

void tapLit(Harness& harness, Arguments&) {
    const Target overlay("GuideOverlay");
    harness.aimAt(overlay, true);
    harness.tap(dynamic_cast<game::GuideOverlay&>(harness.waitFor(overlay)).litBox().center());
}

void readStory(Harness& harness, Arguments&) {
    const Target mask("StoryMask");
    do {
        const engine::Vec2 middle = harness.aimAt(mask);
        harness.wait(kReadingTime);
        harness.tap(middle);
    } while (harness.find(mask));
}

void fight(Harness& harness, Arguments&) {
    const Target map("LevelSelView"), story("StoryMask"), step("GuideOverlay"), hub("MainScene");
    if (harness.find(hub)) harness.waitFor(map);
    for (int moves = 0; moves < kMostMoves; ++moves) {
        harness.wait(kMoveTime);
        harness.waitOutTransition();
        if (harness.find(story) || harness.find(hub)) return;
        // Whether a battle offers the chase, which the tutorial lights, is up to the dice.
        if (!harness.find(step)) {
            pressOn(harness);
        } else if (harness.find(map)) {
            return;
        } else {
            tapAny(harness, {"ContinueBtn"});
        }
    }
    throw Failure("the section does not end");
}

}  // namespace

void addTutorialCommands(Commands& commands) {
    commands.add("tap lit", tapLit);
    commands.add("fight", fight);
    commands.add("read", readStory);
}

}  // namespace playtest
