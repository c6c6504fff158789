#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Server.h"

namespace devserver {

/// The messages that arrived together, in their order.
class Received {
public:
    void add(std::unique_ptr<google::protobuf::Message> message) { messages_.push_back(std::move(message)); }

    /// Such as "ROLE_INFO_CHG TILI_ACTION_RES".
    std::string keys() const;

    template <class Message>
    std::vector<Message> all() const {
        std::vector<Message> found;
        for (const auto& message : messages_) {
            if (const auto* match = dynamic_cast<const Message*>(message.get())) found.push_back(*match);
        }
        return found;
    }

    /// Throws when none of that type came.
    template <class Message>
    Message last() const {
        const auto found = all<Message>();
        if (found.empty()) throw std::runtime_error("no " + Message::descriptor()->name() + " among: " + keys());
        return found.back();
    }

private:
    std::vector<std::unique_ptr<google::protobuf::Message>> messages_;
};

/// A real TCP connection to a server, which it polls itself.
class TestClient {
public:
    /// Throws `std::system_error` when the connection is refused.
    TestClient(Server& server, uint16_t port);
    ~TestClient();

    Received send(const google::protobuf::Message& request);
    Received sendBytes(std::string_view bytes);
    /// Lets the server work, and takes what it has sent.
    Received receive();
    /// Sends and lets the server work until something comes back, however busy others keep it.
    Received exchange(const google::protobuf::Message& request);

    /// Whether the server has closed the connection.
    bool closed();

private:
    struct Connection;

    Server& server_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace devserver
