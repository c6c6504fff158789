// What goes over the wire.

#include <google/protobuf/message.h>

#include "playtest/Commands.h"
#include "playtest/Messages.h"
#include "wire/Catalogue.h"

namespace playtest {

namespace {

/// Moves past the next request that has the fields, or says what came instead.
std::string matchNext(Harness& harness, game::MsgId id, const google::protobuf::Message& wanted) {
    // The search starts at matchedRequests(), the index after the last match, so successive "sent"
    // commands must name requests in the order they came. If the index is 2 and the match is at 5,
    // it becomes 6, and requests 2 to 4 are passed over for good. Without a match it stays put, so
    // the next try scans the same requests and any new ones.
    const auto& requests = harness.server().requests();
    std::string others;
    for (size_t i = harness.matchedRequests(); i < requests.size(); ++i) {
        if (requests[i].id != id) continue;
        if (hasFields(*requests[i].message, wanted)) {
            harness.matchedRequests() = i + 1;
            return {};
        }
        // Only requests with the same id are listed; others are skipped without a word.
        others += "\n  sent instead: " + requests[i].message->ShortDebugString();
    }
    return "no such request came" + others;
}

void sent(Harness& harness, Arguments& arguments) {
    const game::MsgId id = arguments.messageKey();
    // The fields are parsed once, before the wait, into the message type that belongs to the id.
    const auto wanted = parseFields(*game::msgPrototype(id), arguments.rest());
    harness.waitUntil([&] { return matchNext(harness, id, *wanted); });
}

// Looks once at what has come so far and leaves matchedRequests() alone. `first` may equal the
// number of requests, which gives an empty span, but must not exceed it.
void expectNoneFrom(size_t first, Harness& harness, Arguments& arguments) {
    const game::MsgId id = arguments.messageKey();
    const auto unwanted = parseFields(*game::msgPrototype(id), arguments.rest());
    for (const auto& request : std::span(harness.server().requests()).subspan(first)) {
        if (request.id == id && hasFields(*request.message, *unwanted)) {
            throw Failure("it was sent: {}", request.message->ShortDebugString());
        }
    }
}

void push(Harness& harness, Arguments& arguments) {
    const game::MsgId id = arguments.messageKey();
    harness.server().push(*parseFields(*game::msgPrototype(id), arguments.rest()));
}

}  // namespace

void addMessageCommands(Commands& commands) {
    commands.add("sent", sent);
    commands.add("unsent", [](Harness& harness, Arguments& arguments) { expectNoneFrom(0, harness, arguments); });
    // Starts after the last request that "sent" matched, where "unsent" goes through all of them
    // from the beginning.
    commands.add("no-more", [](Harness& harness, Arguments& arguments) {
        expectNoneFrom(harness.matchedRequests(), harness, arguments);
    });
    commands.add("push", push);
}

}  // namespace playtest
