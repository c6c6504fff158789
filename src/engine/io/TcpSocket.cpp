/*
 * Drives one connection from the caller's polls: a lookup yields endpoints, pollConnect starts the
 * connect and runs its handler, and send and receive then work the socket directly. The state
 * leaves Connecting only within pollConnect, so it has to be called until then; bytes sent earlier
 * wait in the queue.
 */
#include "engine/io/TcpSocket.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

/// Asio's own asynchronous resolver joins its thread when destroyed, which would stall a frame on a slow lookup.
std::future<Endpoints> lookUp(const std::string& host, uint16_t port) {
    std::promise<Endpoints> promise;
    auto future = promise.get_future();
    std::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) {
        promise.set_value({{address, port}});
        return future;
    }
    // The thread owns all it uses, so the socket may be destroyed meanwhile. A failed lookup gives
    // no endpoints, which the connect then reports as an error.
    std::thread([host, port, promise = std::move(promise)]() mutable {
        asio::io_context context;
        std::error_code ignored;
        const auto found = tcp::resolver(context).resolve(host, std::to_string(port), ignored);
        promise.set_value(Endpoints(found.begin(), found.end()));
    }).detach();
    return future;
}

}  // namespace

struct TcpSocket::Impl {
    asio::io_context context{1};
    tcp::socket socket{context};
    std::future<Endpoints> lookup;
    State state = State::Connecting;
    std::string unsent;

    void startConnect() {
        // Taking the result leaves the future invalid, which tells pollConnect that the attempt
        // has begun.
        asio::async_connect(socket, lookup.get(), [this](std::error_code error, const tcp::endpoint&) {
            // Without this, write_some and read_some would wait instead of answering would_block.
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            state = error ? State::Failed : State::Connected;
        });
    }

    void flush() {
        std::error_code error;
        while (state == State::Connected && !unsent.empty() && !error) {
            // The system may take only a part; on would_block the rest stays queued in order.
            unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        }
        // The next read reports a broken link.
        if (error && error != asio::error::would_block) unsent.clear();
    }
};

TcpSocket::TcpSocket(std::string_view host, uint16_t port) : impl_(std::make_unique<Impl>()) {
    impl_->lookup = lookUp(std::string(host), port);
    pollConnect();
}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::pollConnect() {
    if (impl_->lookup.valid()) {
        // Returns before the context is polled: one polled without work stops, and would not run
        // the connect's handler later.
        if (impl_->lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return impl_->state;
        impl_->startConnect();
    }
    if (impl_->state == State::Connecting) impl_->context.poll();
    return impl_->state;
}

void TcpSocket::send(std::string_view bytes) {
    impl_->unsent += bytes;
    impl_->flush();
}

TcpSocket::Link TcpSocket::receive(std::string& buffer) {
    if (impl_->state != State::Connected) return Link::NotConnected;
    impl_->flush();
    // Bounded, so that a peer that never stops cannot hold the frame.
    constexpr int kMaxChunks = 64;
    std::array<char, 16384> chunk;
    std::error_code error;
    // Takes at most 64 times 16384 bytes, 1 MiB, a call; the rest, and an end behind it, are left
    // for the next.
    for (int i = 0; i < kMaxChunks && !error; ++i) {
        buffer.append(chunk.data(), impl_->socket.read_some(asio::buffer(chunk), error));
    }
    if (!error || error == asio::error::would_block) return Link::Open;
    const bool closed =
        error == asio::error::eof || error == asio::error::connection_reset || error == asio::error::broken_pipe;
    return closed ? Link::Closed : Link::NotConnected;
}

void TcpSocket::shutdown() {
    std::error_code ignored;
    // Queued bytes are dropped, but the state stays, so that receive learns of the end from the
    // socket.
    impl_->unsent.clear();
    impl_->socket.shutdown(tcp::socket::shutdown_both, ignored);
}

}  // namespace engine
