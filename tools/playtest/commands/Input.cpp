// What a player does.

#include "playtest/Commands.h"

namespace playtest {

namespace {

using engine::Vec2;

// The length of the drag without movement that makes up a hold.
constexpr double kHoldTime = 2;
constexpr double kDragTime = 0.3;

// Serves both for points and for the offset of a drag. x is read in its own statement, since each
// call to number() consumes an argument.
Vec2 takeVector(Arguments& arguments) {
    const double x = arguments.number();
    return {x, arguments.number()};
}

/// A target's middle, or a point given as X Y.
Vec2 takePoint(Harness& harness, Arguments& arguments) {
    // The first argument decides the form: a number means a point, anything else a target.
    if (!arguments.startsWithNumber()) return harness.aimAt(arguments.target());
    // A bare point names no widget to wait for, so the running transition is waited out before the
    // point is used.
    harness.waitOutTransition();
    return takeVector(arguments);
}

// The second pair is a movement, not an end point: "drag 100 200 0 -50" starts at (100, 200) and
// moves by (0, -50). `from` is taken first because C++ does not fix the order in which function
// arguments are evaluated.
void drag(Harness& harness, Arguments& arguments) {
    const Vec2 from = takePoint(harness, arguments);
    harness.drag(from, takeVector(arguments), kDragTime);
}

// Takes the rest of the line, spaces included. Text that unquote does not accept as quoted is
// typed as it stands.
void type(Harness& harness, Arguments& arguments) {
    const std::string_view text = arguments.rest();
    harness.type(unquote(text).value_or(std::string(text)));
}

}  // namespace

void addInputCommands(Commands& commands) {
    commands.add("tap", [](Harness& harness, Arguments& arguments) { harness.tap(takePoint(harness, arguments)); });
    commands.add("tap!",
                 [](Harness& harness, Arguments& arguments) { harness.tap(harness.aimAt(arguments.target(), true)); });
    commands.add("hold", [](Harness& harness, Arguments& arguments) {
        harness.drag(takePoint(harness, arguments), {}, kHoldTime);
    });
    commands.add("drag", drag);
    commands.add("type", type);
    commands.add("back", [](Harness& harness, Arguments&) {
        harness.waitOutTransition();
        harness.back();
    });
    commands.add("wait", [](Harness& harness, Arguments& arguments) { harness.wait(arguments.number()); });
}

}  // namespace playtest
