#pragma once

#include <asio/ip/tcp.hpp>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Server.h"
#include "wire/Frame.h"

namespace devserver {

enum class Role { Directory, Auth, Zone };

/// One accepted connection. It never blocks; times are seconds on the server's clock.
class Link {
public:
    Link(asio::ip::tcp::socket socket, Role role);

    Role role() const { return role_; }

    /// Reads what has arrived, up to a bound on what waits to be handled, and says how many bytes. A peer that sends
    /// faster than it is served is held back by its own socket.
    size_t read();
    /// Frames that arrived before a close by the peer are still given out.
    std::optional<game::Frame> nextFrame();
    /// Whether so much waits to be written that the peer's requests wait too: one that never reads is not answered
    /// without end.
    bool backedUp() const;
    /// Bytes read and not yet handled, and queued and not yet written.
    size_t backlog() const { return unhandled_ + unwrittenBytes_; }

    void queue(std::string frame, double now, Delivery delivery);
    /// How many pieces wait to be written; the marks that the three below take.
    size_t queued() const { return outgoing_.size(); }
    /// Holds back what was queued from `mark` on, and everything queued later, until `time`: a stalled stream.
    void holdFrom(size_t mark, double time);
    /// Queues again, behind the first copy, what was queued from `mark` on.
    void repeatFrom(size_t mark);
    /// Cuts what was queued from `mark` on into pieces, one client read apart: the header of each frame one byte at a
    /// time, then its body in a few parts.
    void trickleFrom(size_t mark);
    /// Writes what is due and the socket takes, and says how many bytes.
    size_t write(double now);

    bool open() const { return socket_.is_open(); }
    /// Also drops what has not been read or written.
    void close();
    void closeAt(double time) { closeAt_ = time; }

    /// The whole frames of a session that the link had not finished writing when it closed.
    struct Loss {
        int64_t uin;
        std::vector<std::string> frames;
    };
    /// What the last close lost, once.
    std::optional<Loss> takeLoss() { return std::exchange(loss_, std::nullopt); }

    /// Whose session it carries; 0 before the zone login and after `close`.
    int64_t uin() const { return uin_; }
    void logIn(int64_t uin) { uin_ = uin; }

private:
    struct Chunk {
        double due;
        std::string bytes;
        uint64_t frame;  ///< its number in `unwritten_`
        bool endsFrame = true;
    };

    uint64_t keepUnwritten(std::string frame);
    void forget(uint64_t frame);

    void hangUp();

    asio::ip::tcp::socket socket_;
    Role role_;
    int64_t uin_ = 0;
    game::FrameReader reader_;
    size_t unhandled_ = 0;       ///< bytes in `reader_`
    size_t unwrittenBytes_ = 0;  ///< bytes in `outgoing_`
    std::deque<Chunk> outgoing_;
    std::optional<double> closeAt_;
    double heldUntil_ = 0;
    std::map<uint64_t, std::string> unwritten_;  ///< frames not wholly written, by number in queueing order
    uint64_t framesQueued_ = 0;
    std::optional<Loss> loss_;
};

}  // namespace devserver
