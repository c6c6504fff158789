/*
 * Ties the first one or two words of a script's line to a function, and runs that function on the
 * rest of the line. The constructor has each group of commands register itself through `add`, and
 * `run` then only reads the table.
 */
#include "playtest/Commands.h"

namespace playtest {

// Each is defined in the file of commands/ that has its name.
void addAccountCommands(Commands&);
void addCheckCommands(Commands&);
void addInputCommands(Commands&);
void addMessageCommands(Commands&);
void addMonkeyCommands(Commands&);
void addOutputCommands(Commands&);
void addServerCommands(Commands&);
void addSessionCommands(Commands&);
void addTutorialCommands(Commands&);
void addUpdateCommands(Commands&);

Commands::Commands() {
    addAccountCommands(*this);
    addCheckCommands(*this);
    addInputCommands(*this);
    addMessageCommands(*this);
    addMonkeyCommands(*this);
    addOutputCommands(*this);
    addServerCommands(*this);
    addSessionCommands(*this);
    addTutorialCommands(*this);
    addUpdateCommands(*this);
}

void Commands::add(std::string name, Command command) {
    if (commands_.contains(name)) throw std::logic_error("two commands are named " + name);
    commands_.emplace(std::move(name), std::move(command));
}

void Commands::run(Harness& harness, std::string_view line) const {
    Arguments arguments(line);
    // The comment check reads from a second `Arguments`, since taking the rest from the first
    // would leave nothing for the command.
    if (arguments.empty() || Arguments(line).rest().starts_with('#')) return;

    std::string name(arguments.word());
    // A command of two words goes before the one that is its first word.
    if (Arguments ahead = arguments; !ahead.empty()) {
        // For "server mute", `ahead` has gone past both words, so the command gets only what
        // follows "mute". Without a match `arguments` still stands after the first word.
        if (std::string longer = fmt::format("{} {}", name, ahead.word()); commands_.contains(longer)) {
            name = std::move(longer);
            arguments = ahead;
        }
    }
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure("unknown command");

    command->second(harness, arguments);
    if (!arguments.empty()) throw Failure("too many arguments: {}", arguments.rest());
    harness.console().throwFaults();
}

}  // namespace playtest
