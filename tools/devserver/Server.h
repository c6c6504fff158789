#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "devserver/AccountKind.h"
#include "wire/MsgType.h"

namespace engine {
class Clock;
}

namespace google::protobuf {
class Message;
}

namespace devserver {

class Player;

/// The only address that the server listens on.
inline constexpr char kHost[] = "127.0.0.1";

/// In `Options`, 0 asks for any free port.
struct Ports {
    uint16_t directory = 0;
    uint16_t auth = 0;
    uint16_t zone = 0;
    uint16_t web = 0;  ///< updates and the notice (under "/update_android/"), gift codes and comments
};

struct Options {
    AccountKind account = AccountKind::Veteran;
    Ports ports;
    uint64_t seed = 1;
    std::filesystem::path dataFolder;    ///< where progress is saved; empty keeps it in memory
    std::filesystem::path updateFolder;  ///< served as "/update_android/"; may be empty
    bool keepRequests = false;           ///< fills `Server::requests`
};

/// A request as it arrived, except that a login key is blanked.
struct ReceivedRequest {
    game::MsgId id;
    std::shared_ptr<const google::protobuf::Message> message;
};

/// How frames are put on the wire, measured on the server's clock.
enum class Delivery {
    Whole,   ///< at once
    Split,   ///< each in two halves, further apart than the client's reads
    Joined,  ///< those of half a second together
};

/// What befalls the link at one request, to see how the client copes. The request itself is served.
struct LinkFault {
    enum class Kind {
        None,     ///< nothing: only `struck` is called
        Silent,   ///< the server answers and sends nothing more until `resume`
        Closed,   ///< every link closes before the answer goes out
        Late,     ///< the answer, and all that follows it on the link, waits `delay` seconds
        Twice,    ///< the answer, with the changes pushed ahead of it, goes out twice
        Trickle,  ///< each frame of the answer comes in pieces, its header one byte at a time
    };
    Kind kind = Kind::None;
    game::MsgId request{};
    int occurrence = 1;  ///< the first such request is 1; those ignored or muted count too
    double delay = 0;
    /// Called once the fault has struck, inside `Server::poll`.
    std::function<void()> struck;
};

/// Totals over every TCP connection so far. A driver that has the client's totals too knows what is under way.
struct Traffic {
    uint64_t connections = 0;
    uint64_t bytesReceived = 0;
    uint64_t bytesSent = 0;

    bool operator==(const Traffic&) const = default;
};

/// The directory, authentication, zone and web servers in one object. Game state changes only inside its calls, all of
/// which belong on one thread. It reads the tables, so `engine::Files` must exist for as long as it is used.
class Server {
public:
    /// Starts listening. Throws `std::runtime_error`, with a text for the user, for a port in use or unreadable saves.
    Server(const engine::Clock& clock, const Options& options);
    ~Server();

    const Ports& ports() const;

    /// Accepts, reads, answers and writes whatever is ready, web requests included, and never blocks.
    /// True if anything happened: to run in lockstep, call it until it is false before moving the clock.
    bool poll();
    Traffic traffic() const;
    /// Bytes that the TCP connections have read and not handled, or queued and not written.
    size_t backlog() const;
    /// Oldest first, with those that were ignored or came while muted.
    const std::vector<ReceivedRequest>& requests() const;

    /// Later authentications get this prepared account. Each kind keeps its own progress.
    void chooseAccount(AccountKind kind);
    /// Changes the state of everybody who is logged in, and pushes the changes. With nobody logged in, it changes the
    /// account that next authenticates.
    void withPlayer(const std::function<void(Player&)>& change);
    /// Whether anybody is logged in on an open link.
    bool hasSession() const;
    /// Shows the state of whoever is logged in as a request would find it, after settling what has fallen due.
    /// False when nobody is.
    bool inspect(const std::function<void(Player&)>& look);
    /// Sends a message of the catalogue to everybody who is logged in, and changes no state.
    void push(const google::protobuf::Message& message);

    /// Drops the requests with this id until `resume`.
    void ignore(game::MsgId request);
    /// Drops every request and pushes nothing until `resume`. Connections are still accepted.
    void mute();
    void resume();
    bool muted() const;
    /// Refuses the next request with this id: a failed answer, or none if its answer has no result code.
    void failNext(game::MsgId request);
    void setDelivery(Delivery delivery);
    /// Replaces any fault arranged before, whether or not it has struck.
    void arrangeFault(LinkFault fault);
    /// When the arranged fault struck, on the server's clock.
    std::optional<double> faultStruck() const;

    /// Closes every TCP connection.
    void closeLinks();
    /// Closes every TCP connection and refuses new ones. The ports stay reserved and the web side stays up.
    void stopListening();
    void startListening();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
