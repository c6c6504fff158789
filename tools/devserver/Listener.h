#pragma once

#include <asio/io_context.hpp>
#include <optional>

#include "devserver/Link.h"

namespace devserver {

/// The TCP port of one role.
class Listener {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    Listener(asio::io_context& io, Role role, uint16_t port);

    uint16_t port() const { return port_; }

    /// A waiting connection, if there is one.
    std::optional<Link> accept();
    /// While it does not listen it refuses connections, but keeps the port.
    void setListening(bool listening);

private:
    void bind(bool listening);

    asio::ip::tcp::acceptor acceptor_;
    Role role_;
    uint16_t port_;
    bool listening_ = false;
};

}  // namespace devserver
