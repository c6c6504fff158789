// The start through the launcher, and what the update server offers it.

#include <set>

#include "engine/io/Files.h"
#include "playtest/Commands.h"

namespace playtest {

namespace {

namespace fs = std::filesystem;

/// The name, size and time of every file that an update must leave alone.
std::set<std::string> filesOutsideTheUpdateFolder() {
    // Each file becomes one text, so comparing two sets shows files that were added, removed,
    // resized or given a new time. A file that grows from 10 to 12 bytes loses its old entry and
    // gains another. As a set is sorted, the order in which folders are listed does not matter.
    const engine::Files& files = engine::files();
    std::set<std::string> facts;
    for (const fs::path& root : {files.writableFolder(), files.packageFolder()}) {
        for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
            // Keeps the walk from descending into the update folder. The folder itself is no
            // regular file, so the next line drops it.
            if (entry->path() == files.updateFolder()) entry.disable_recursion_pending();
            // A settings.json is left out in whatever folder it lies, so it may change during an
            // update.
            if (!entry->is_regular_file() || entry->path().filename() == "settings.json") continue;
            facts.insert(fmt::format("{} {} {}", entry->path().string(), entry->file_size(),
                                     entry->last_write_time().time_since_epoch().count()));
        }
    }
    return facts;
}

// The update site is opened first, so that it is there by the time the launcher starts.
void launch(Harness& harness, Arguments&) {
    harness.updates().open();
    harness.startClient(Harness::Start::ThroughLauncher);
}

/// Waits for the game, and checks how the update ended and that it kept to its folder meanwhile.
void launched(Harness& harness, Arguments& arguments) {
    // The rest of the line is the beginning of the expected message, not all of it: "launched abc"
    // accepts a last line "update: abcdef". With nothing given, any update line will do.
    const std::string wanted = "update: " + std::string(arguments.rest());
    harness.waitFor(Target("LauncherScene"));
    // The first snapshot must be taken while the launcher is showing and the second once the login
    // scene has come, so that the update falls between them. Hence the order of the two waits.
    const auto before = filesOutsideTheUpdateFolder();
    harness.waitFor(Target("LoginScene"));
    if (filesOutsideTheUpdateFolder() != before) throw Failure("something outside the update folder has changed");

    const auto& lines = harness.console().lines();
    // Searching from the end finds the latest update line; earlier ones, such as progress, do not
    // count.
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](auto& line) { return line.starts_with("update: "); });
    if (last == lines.rend() || !last->starts_with(wanted)) throw Failure("the update ended otherwise");
}

// Makes both "updated" and "not-updated": the command fails when the presence of the path differs
// from `wanted`. It looks once and does not wait, so the update should have ended before it is
// used.
Commands::Command expectingFile(bool wanted) {
    return [wanted](Harness& harness, Arguments& arguments) {
        harness.client();
        if (fs::exists(engine::files().updateFolder() / arguments.text()) != wanted) {
            throw Failure("it is {}in the update folder", wanted ? "not " : "");
        }
    };
}

/// A command that hands its texts, in order, to a function of the site.
template <class... Texts>
Commands::Command calling(void (UpdateSite::*change)(const Texts&...)) {
    // The texts to read follow from the parameters of the member function: one with two parameters
    // takes two texts from the script.
    return [change](Harness& harness, Arguments& arguments) {
        // The braces matter: a braced list is evaluated from left to right, so the first text in
        // the script becomes the first parameter. std::apply then calls the member on the site,
        // which is the tuple's first element.
        std::apply(change, std::tuple<UpdateSite&, Texts...>{harness.updates(), Texts(arguments.text())...});
    };
}

}  // namespace

void addUpdateCommands(Commands& commands) {
    commands.add("launch", launch);
    commands.add("launched", launched);
    commands.add("updated", expectingFile(true));
    commands.add("not-updated", expectingFile(false));
    commands.add("update add", calling(&UpdateSite::add));
    commands.add("update pack", calling(&UpdateSite::pack));
    commands.add("update edit", calling(&UpdateSite::edit));
    commands.add("update drop", calling(&UpdateSite::drop));
    commands.add("update corrupt", calling(&UpdateSite::corrupt));
    // Takes a whole number, so it cannot go through `calling`, which passes texts only.
    commands.add("update build",
                 [](Harness& harness, Arguments& arguments) { harness.updates().setAppVersion(arguments.integer()); });
    commands.add("update down", [](Harness& harness, Arguments&) { harness.updates().isDown = true; });
    commands.add("update up", [](Harness& harness, Arguments&) { harness.updates().isDown = false; });
}

}  // namespace playtest
