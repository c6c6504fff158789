#pragma once

#include <string>
#include <string_view>

#include "devserver/Server.h"
#include "playtest/Harness.h"

namespace playtest {

/// A fault on the link at one request, written KIND@KEY or KIND@KEY#N: the Nth request of KEY, the first by default.
/// The kinds are silent, closed, lateD (D seconds late), twice and bytes.
struct Fault {
    /// Throws `Failure` for a text of any other form.
    static Fault parse(std::string_view text);

    /// Whether the link is lost with it, so that the journey cannot go on as written.
    bool breaksLink() const;

    devserver::LinkFault::Kind kind = devserver::LinkFault::Kind::None;
    double delay = 0;
    game::MsgId request{};
    int occurrence = 1;
    std::string text;
};

struct FaultOutcome {
    bool passed = false;
    /// What happened, or what went wrong.
    std::string report;
};

/// Plays the script once as it is and once with the fault, and checks that the game came through: a journey whose link
/// holds still passes as written; one whose link breaks stops at the line under way, and then the player must come
/// back to a usable screen, log in again if sent to the login scene, and find the mirror agreeing with the server,
/// whose state must be one that the journey passes through without the fault from the faulty request on.
FaultOutcome replayWithFault(const Options& options, const Fault& fault, std::string_view name,
                             std::string_view script);

}  // namespace playtest
