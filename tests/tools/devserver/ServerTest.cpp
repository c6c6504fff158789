/*
 * Implements the fixture that runs the server inside the test's own process and talks to it
 * through a client that polls it. login() chains the choice of account, authentication, a new zone
 * connection and the detail request, and keeps the replies in members that later calls reuse. The
 * calls that move the clock or change the player end with a receive, so the caller gets the pushes
 * they caused.
 */
#include "tools/devserver/ServerTest.h"

#include <google/protobuf/text_format.h>

#include <ctime>

#include "engine/base/Log.h"

namespace devserver {

namespace {

int64_t startTime() {
    // tm_mon counts from 0, so 5 is June; a tm_isdst of -1 lets mktime work out summer time, so
    // that noon stays local noon.
    std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 5, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&noon);
}

void failOnErrors(engine::LogKind kind, std::string_view text) {
    if (kind != engine::LogKind::Line) ADD_FAILURE() << text;
}

}  // namespace

void parseFields(const std::string& fields, google::protobuf::Message& message) {
    // A misspelt field throws with the whole text, so it cannot pass as an empty request.
    if (!google::protobuf::TextFormat::ParseFromString(fields, &message)) throw std::invalid_argument(fields);
}

// Members are initialised in the order of their declaration, so the log hook is in place before
// the server starts.
ServerTest::ServerTest()
    : log(engine::redirectLog(failOnErrors)),
      files(engine::defaultPackageFolder(), testing::TempDir()),
      clock(startTime()) {
    files.addSearchPath("res/");
    start({.keepRequests = true});
}

void ServerTest::start(const Options& options) {
    // The client holds a reference to the server, so it goes before emplace() destroys the old
    // one.
    zone.reset();
    server.emplace(clock, options);
}

cs::AuthRes ServerTest::authenticate(int64_t uin) {
    const auto request = make<cs::AuthReq>(fmt::format("Type: 1 Uin: {}", uin));
    // The temporary client closes its connection at the end of this statement, after the reply has
    // been copied out.
    return TestClient(*server, server->ports().auth).send(request).last<cs::AuthRes>();
}

Received ServerTest::connect() {
    zone.emplace(*server, server->ports().zone);
    return send<cs::LoginReq>(fmt::format("Uin: {} Enc: '{}'", ticket.uin(), ticket.enc()));
}

void ServerTest::login(AccountKind kind) {
    server->chooseAccount(kind);
    ticket = authenticate(ticket.uin());
    loggedIn = connect().last<cs::LoginRes>();
    detail = send<cs::DetailInfoReq>().last<cs::DetailInfoRes>();
}

Received ServerTest::wait(double seconds) {
    clock.advance(seconds);
    return zone->receive();
}

Received ServerTest::withPlayer(const std::function<void(Player&)>& change) {
    server->withPlayer(change);
    return zone->receive();
}

state::Account ServerTest::account() {
    state::Account copy;
    server->withPlayer([&](Player& player) { copy = player.account(); });
    return copy;
}

int64_t ServerTest::widOf(int cardId) {
    // Held in a variable because the loop refers into it; a temporary could be gone before the
    // first step.
    const state::Account current = account();
    for (const cs::CardRecord& card : current.cards().cards()) {
        if (card.id() == cardId) return card.wid();
    }
    throw std::runtime_error(fmt::format("no card {}", cardId));
}

}  // namespace devserver
