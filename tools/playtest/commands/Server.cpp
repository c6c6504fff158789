// Making the server misbehave.

#include "playtest/Commands.h"

namespace playtest {

namespace {

using devserver::Delivery;
using devserver::Server;

// Turns a member function of the server into a command. The two overloads differ in the signature
// they accept, so the compiler picks one from the member passed in addServerCommands. This one
// reads no arguments.
Commands::Command control(void (Server::*operation)()) {
    return [operation](Harness& harness, Arguments&) { (harness.server().*operation)(); };
}

// For members that act on one kind of message: the message key is read when the command runs, not
// when it is registered.
Commands::Command control(void (Server::*operation)(game::MsgId)) {
    return
        [operation](Harness& harness, Arguments& arguments) { (harness.server().*operation)(arguments.messageKey()); };
}

void frames(Harness& harness, Arguments& arguments) {
    // The keys are views of string literals, which live as long as the program, so the static map
    // may keep them.
    static const std::map<std::string_view, Delivery> deliveries{
        {"whole", Delivery::Whole}, {"split", Delivery::Split}, {"joined", Delivery::Joined}};
    const auto delivery = deliveries.find(arguments.word());
    // An unknown word fails before the server is touched, so the earlier delivery stays in force.
    if (delivery == deliveries.end()) throw Failure("frames are whole, split or joined");
    harness.server().setDelivery(delivery->second);
}

}  // namespace

void addServerCommands(Commands& commands) {
    commands.add("server ignore", control(&Server::ignore));
    commands.add("server fail", control(&Server::failNext));
    commands.add("server mute", control(&Server::mute));
    commands.add("server resume", control(&Server::resume));
    commands.add("server close", control(&Server::closeLinks));
    commands.add("server down", control(&Server::stopListening));
    commands.add("server up", control(&Server::startListening));
    commands.add("server frames", frames);
    // This moves the harness's clock forward by the given number and calls nothing on the server.
    commands.add("server skip",
                 [](Harness& harness, Arguments& arguments) { harness.clock().advance(arguments.number()); });
}

}  // namespace playtest
