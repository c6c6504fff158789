// Starting and ending the client.

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/scene/Sprite.h"
#include "playtest/Commands.h"

namespace playtest {

namespace {

// Consumes one word; a name that parseAccountKind does not know is a Failure.
devserver::AccountKind takeAccount(Arguments& arguments) {
    if (const auto kind = devserver::parseAccountKind(arguments.word())) return *kind;
    throw Failure("the prepared accounts are new, veteran and hoarder");
}

void start(Harness& harness, Arguments& arguments) {
    // The account is chosen before the client starts, so that it is already set when the client
    // first reaches the server. "restart" skips this step and chooses no account.
    harness.server().chooseAccount(takeAccount(arguments));
    harness.startClient();
}

/// Without an account it goes on from the login scene that is showing.
void login(Harness& harness, Arguments& arguments) {
    if (!arguments.empty()) start(harness, arguments);
    const Target light("CurrentSvr/StatusLight");
    // A light that is no longer grey is taken as the sign that the list of worlds has come. A
    // missing node, or one that is not a sprite, gives a null and keeps the wait going.
    harness.waitUntil([&] {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(harness.find(light));
        return sprite && sprite->grey() == engine::Grey::None ? "" : "the list of worlds has not come";
    });
    harness.tap(harness.aimAt(Target("LoginBtn")));

    const Target loginScene("LoginScene"), campChoice("SelectBeginCardLayer");
    // Either sign is enough: the login scene has gone, or the choice of a first card is showing,
    // even if the login scene is still there. The || binds tighter than the ?:, so both belong to
    // the condition.
    harness.waitUntil(
        [&] { return !harness.find(loginScene) || harness.find(campChoice) ? "" : "the login did not finish"; });
    harness.waitOutTransition();
}

// A running transition is waited out before the screen is asked for. The step afterwards lets the
// client run once before the next command.
void open(Harness& harness, Arguments& arguments) {
    const std::string name = arguments.text();
    harness.waitOutTransition();
    if (!game::app().open(name)) throw Failure("no screen is registered as {}", name);
    harness.step();
}

void exited(Harness& harness, Arguments&) {
    // Waits for the client to stop by itself; nothing here ends it.
    harness.waitUntil([&] { return harness.isRunning() ? "the client still runs" : ""; });
}

}  // namespace

void addSessionCommands(Commands& commands) {
    commands.add("start", start);
    commands.add("login", login);
    commands.add("restart", [](Harness& harness, Arguments&) { harness.startClient(); });
    commands.add("open", open);
    commands.add("exited", exited);
}

}  // namespace playtest
