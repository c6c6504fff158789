#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "devserver/Player.h"
#include "devserver/Server.h"
#include "engine/base/Clock.h"
#include "engine/base/Subscription.h"
#include "engine/io/Files.h"
#include "proto/login.pb.h"
#include "tools/devserver/TestClient.h"

namespace devserver {

void parseFields(const std::string& fields, google::protobuf::Message& message);

/// A message from protobuf's text format, such as `make<cs::ShopReq>("Type: 0 ID: 7")`.
template <class Message>
Message make(const std::string& fields = "") {
    Message message;
    parseFields(fields, message);
    return message;
}

/// A server on a manual clock that starts on Wednesday 10 June 2026 at noon, and one client of it.
/// An error-hook report or a missing row fails the test.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    /// Replaces the server.
    void start(const Options& options);
    cs::AuthRes authenticate(int64_t uin);
    /// Logs in on a new connection with `ticket`.
    Received connect();
    /// Authenticates, logs in and loads the role detail, keeping the uin of an earlier login.
    void login(AccountKind kind = AccountKind::Veteran);

    template <class Request>
    Received send(const std::string& fields = "") {
        return zone->send(make<Request>(fields));
    }

    /// Moves the clock on, and gives what the server pushed.
    Received wait(double seconds);
    /// Reads or changes the player's state on the server, and gives what it pushed.
    Received withPlayer(const std::function<void(Player&)>& change);
    /// The account as the server has it now.
    state::Account account();
    /// The world id of the first owned card of a kind.
    int64_t widOf(int cardId);

    engine::Subscription log;
    engine::Files files;
    engine::ManualClock clock;
    std::optional<Server> server;
    std::optional<TestClient> zone;
    cs::AuthRes ticket;
    cs::LoginRes loggedIn;
    cs::DetailInfoRes detail;
};

}  // namespace devserver
