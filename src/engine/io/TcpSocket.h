#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One TCP connection, driven by polling. No call ever waits, not even for a name lookup.
class TcpSocket {
public:
    enum class State { Connecting, Connected, Failed };
    enum class Link {
        Open,
        Closed,        ///< the peer closed or reset it, or it was shut down here
        NotConnected,  ///< it never opened, or broke in some other way
    };

    /// Starts to connect. Destroying the socket closes it.
    TcpSocket(std::string_view host, uint16_t port);
    ~TcpSocket();

    /// Carries the attempt on.
    State pollConnect();
    /// What the system does not take at once is queued and goes out with later calls of send and receive.
    void send(std::string_view bytes);
    /// Appends all that has arrived, also when the link has ended behind it.
    Link receive(std::string& buffer);
    /// Ends both directions.
    void shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
