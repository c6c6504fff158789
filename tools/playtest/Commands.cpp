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
    addUpdateCommands(*this);
}

void Commands::add(std::string name, Command command) {
    if (commands_.contains(name)) throw std::logic_error("two commands are named " + name);
    commands_.emplace(std::move(name), std::move(command));
}

void Commands::run(Harness& harness, std::string_view line) const {
    Arguments arguments(line);
    if (arguments.empty() || Arguments(line).rest().starts_with('#')) return;

    std::string name(arguments.word());
    if (!commands_.contains(name) && !arguments.empty()) name += fmt::format(" {}", arguments.word());
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure("unknown command");

    command->second(harness, arguments);
    if (!arguments.empty()) throw Failure("too many arguments: {}", arguments.rest());
    harness.console().throwFaults();
}

}  // namespace playtest
