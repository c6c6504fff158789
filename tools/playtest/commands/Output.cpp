// What a run shows to whoever writes the script.

#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Widgets.h"

namespace playtest {

void addOutputCommands(Commands& commands) {
    // Waits for the screen to settle before saving, then prints the path of the picture. The form
    // with "!" saves at once, and so can catch a screen in motion.
    commands.add("shot", [](Harness& harness, Arguments& arguments) {
        harness.waitUntilSettled();
        fmt::print("{}\n", harness.saveShot(arguments.text()).string());
    });
    commands.add("shot!", [](Harness& harness, Arguments& arguments) {
        fmt::print("{}\n", harness.saveShot(arguments.text()).string());
    });
    // Without a target the whole scene is printed; with one, the command first waits for it to
    // appear.
    commands.add("tree", [](Harness& harness, Arguments& arguments) {
        fmt::print("{}", describeTree(arguments.empty() ? harness.scene() : harness.waitFor(arguments.target())));
    });
    commands.add("allow-missing",
                 [](Harness& harness, Arguments& arguments) { harness.console().allowMissing(arguments.text()); });
}

}  // namespace playtest
