// Following the tutorial.

#include "app/shell/guide/GuideOverlay.h"
#include "playtest/Commands.h"

namespace playtest {

namespace {

/// A story line ignores taps within the second in which it appeared.
constexpr double kReadingTime = 1;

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

}  // namespace

void addTutorialCommands(Commands& commands) {
    commands.add("tap lit", tapLit);
    commands.add("read", readStory);
}

}  // namespace playtest
