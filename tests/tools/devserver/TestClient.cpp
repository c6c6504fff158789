/*
 * Talks to the server over a real socket from a single thread, so each wait for the server is also
 * a loop that polls it. send() writes a frame, polls until the server's byte count shows that it
 * was read, and then collects with receive(). The frame reader lives as long as the connection, so
 * bytes left over from one call are there for the next.
 */
#include "tools/devserver/TestClient.h"

#include <poll.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "devserver/Messages.h"
#include "wire/Catalogue.h"
#include "wire/Frame.h"

namespace devserver {

namespace {

// Measured in real time, not on the server's manual clock, so a stuck server ends the test.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr int kCloseWaitMs = 50;

}  // namespace

std::string Received::keys() const {
    std::string keys;
    for (const auto& message : messages_) {
        if (!keys.empty()) keys += ' ';
        keys += game::msgKey(game::msgTypeOf(*message).value());
    }
    return keys;
}

struct TestClient::Connection {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    game::FrameReader reader;
    bool closed = false;

    void read() {
        std::array<char, 4096> buffer;
        asio::error_code error;
        while (!error) reader.append({buffer.data(), socket.read_some(asio::buffer(buffer), error)});
        // On a non-blocking socket would_block only means that nothing is waiting. Another error,
        // such as the end of the stream, marks the connection as closed.
        closed = error != asio::error::would_block;
    }
};

TestClient::TestClient(Server& server, uint16_t port) : server_(server), connection_(std::make_unique<Connection>()) {
    connection_->socket.connect({asio::ip::make_address(kHost), port});
    connection_->socket.set_option(asio::ip::tcp::no_delay(true));
    // read() relies on this: a blocking socket would hang there as soon as the waiting bytes were
    // used up.
    connection_->socket.non_blocking(true);
}

// Defined here, where Connection is complete, because unique_ptr cannot delete an incomplete type.
TestClient::~TestClient() = default;

Received TestClient::send(const google::protobuf::Message& request) {
    return sendBytes(frameOf(request));
}

Received TestClient::sendBytes(std::string_view bytes) {
    // Taken before the write: with 500 bytes received so far and a frame of 20, the loop waits for
    // 520.
    const uint64_t expected = server_.traffic().bytesReceived + bytes.size();
    asio::write(connection_->socket, asio::buffer(bytes));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (server_.traffic().bytesReceived < expected) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not read");
        server_.poll();
    }
    return receive();
}

Received TestClient::receive() {
    // Reading between polls makes room in the socket's buffer while the server still has more to
    // write. The read after the loop takes what came with the last poll.
    do {
        connection_->read();
    } while (server_.poll());
    connection_->read();

    Received received;
    while (const auto frame = connection_->reader.next()) received.add(game::decodeMsg(frame->header.id, frame->body));
    return received;
}

Received TestClient::exchange(const google::protobuf::Message& request) {
    asio::write(connection_->socket, asio::buffer(frameOf(request)));
    Received received;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Ends with the first pass that yields a message instead of waiting for the server to run out
    // of work. After ten seconds it returns empty and does not throw.
    while (received.keys().empty() && std::chrono::steady_clock::now() < deadline) {
        server_.poll();
        connection_->read();
        while (const auto frame = connection_->reader.next()) {
            received.add(game::decodeMsg(frame->header.id, frame->body));
        }
    }
    return received;
}

bool TestClient::closed() {
    server_.poll();
    // A close by the peer makes the socket readable, so poll() returns early for it. If nothing
    // comes within 50 ms, read() meets would_block and the answer is false.
    pollfd readable{connection_->socket.native_handle(), POLLIN, 0};
    ::poll(&readable, 1, kCloseWaitMs);
    connection_->read();
    return connection_->closed;
}

}  // namespace devserver
