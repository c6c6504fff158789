#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "app/net/MsgInfo.h"
#include "engine/base/EventSource.h"

namespace engine {
class TcpSocket;
}

namespace game {

class Inbox;

/// The TCP connection to one server, polled by timers of the frame loop. It never blocks.
///
///     auto request = getMsgInfo(MSG_TYPE::TEAM_REQ);
///     request.set_op(cs::CsTeamChgReq::ADD);
///     net.send(MSG_TYPE::TEAM_REQ, request);
///     answers_ = net.addEvent(MSG_TYPE::TEAM_RES, [this](const cs::CsTeamChgRes& answer) { ... });
class Net : public engine::EventSource, public std::enable_shared_from_this<Net> {
public:
    static constexpr engine::Event<> EVENT_CONNECTED{"SOCKET_TCP_CONNECTED"};
    /// An attempt timed out, or a disconnected socket was found shut.
    static constexpr engine::Event<> EVENT_CONNECT_FAILURE{"SOCKET_TCP_CONNECT_FAILURE"};
    /// `close` ran.
    static constexpr engine::Event<> EVENT_CLOSE{"SOCKET_TCP_CLOSE"};
    /// `disconnect` ran, or a connected socket was lost.
    static constexpr engine::Event<> EVENT_CLOSED{"SOCKET_TCP_CLOSED"};

    /// What `getNetOutTime` gives once the server has closed the connection, and once the socket has failed.
    static constexpr int kClosedByServer = 999;
    static constexpr int kNotConnected = 6;

    /// Shared, because a listener may replace the current connection while that one is delivering.
    static std::shared_ptr<Net> create(std::string host = {}, int port = 0);
    ~Net();

    /// Starts an attempt of at most 3 s. It may succeed at once, so listen first. It gets nowhere while still flagged
    /// as connected.
    void connect();
    void connect(std::string host, int port);
    /// Drops the socket with whatever is unsent or undelivered. The connected flag stays as it is.
    void close();
    /// Clears the connected flag and shuts the socket down.
    void disconnect();

    bool getIsConnected() const { return isConnected_; }
    /// Seconds since a whole frame last arrived: bytes that finish none do not count. `connect` does not reset it.
    double getNetOutTime() const;

    /// Dropped without notice while not connected.
    template <class Request>
    void send(MsgKey<Request> key, const std::type_identity_t<Request>& request) {
        sendMessage(key, request);
    }

    /// The listener takes the decoded message or nothing.
    template <class Answer, class Listener>
    engine::Subscription addEvent(MsgKey<Answer> key, Listener listener) {
        return listen(key, [listener = std::move(listener)](const google::protobuf::Message& message) mutable {
            if constexpr (std::is_invocable_v<Listener&>) {
                listener();
            } else {
                listener(static_cast<const Answer&>(message));
            }
        });
    }

    template <class Answer, class Owner>
    engine::Subscription addEvent(MsgKey<Answer> key, Owner* owner, void (Owner::*handler)(const Answer&)) {
        return addEvent(key, [owner, handler](const Answer& answer) { (owner->*handler)(answer); });
    }

    /// Ends the listener that was added last for the id.
    void removeEvent(MsgId id);

private:
    Net(std::string host, int port);

    engine::Subscription listen(MsgId id, std::function<void(const google::protobuf::Message&)> listener);
    void sendMessage(MsgId id, const google::protobuf::Message& message);
    engine::Subscription startPoll(void (Net::*poll)());
    void pollConnect();
    void tryConnect();
    void pollRead();
    void lose(int netOutTime);
    void dropSocket();

    std::string host_;
    int port_;
    bool isConnected_ = false;
    int connectTicks_ = 0;
    int silentTicks_ = 0;
    std::unique_ptr<engine::TcpSocket> tcp_;
    std::unique_ptr<Inbox> inbox_;
    engine::Subscription poll_;  // the connect poll, and then the read poll
};

}  // namespace game
