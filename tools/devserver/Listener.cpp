/*
 * Holds one port and hands out its waiting connections as links, without blocking.
 */
#include "devserver/Listener.h"

#include <fmt/format.h>

namespace devserver {

using asio::ip::tcp;

Listener::Listener(asio::io_context& io, Role role, uint16_t port) : acceptor_(io), role_(role), port_(port) {
    bind(true);
}

std::optional<Link> Listener::accept() {
    if (!listening_) return std::nullopt;
    // No waiting connection also comes back as an error, since the acceptor does not block.
    asio::error_code error;
    tcp::socket socket = acceptor_.accept(error);
    if (error) return std::nullopt;
    return Link(std::move(socket), role_);
}

void Listener::setListening(bool listening) {
    if (listening != listening_) bind(listening);
}

void Listener::bind(bool listening) {
    try {
        // A socket cannot stop listening, so each change of state opens a new one and binds it
        // again.
        acceptor_.close();
        acceptor_.open(tcp::v4());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.non_blocking(true);
        acceptor_.bind({asio::ip::make_address(kHost), port_});
        if (listening) acceptor_.listen();
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port_, error.code().message()));
    }
    // Turns a requested port 0 into the number actually given, which later calls then bind again.
    port_ = acceptor_.local_endpoint().port();
    listening_ = listening;
}

}  // namespace devserver
