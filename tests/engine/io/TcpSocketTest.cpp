/*
 * Drives the client socket against a real listener on the loopback interface, with both ends in
 * one thread. A test polls until the connection is settled, accepts the peer and then works the
 * two sides in turn, so no call on either side may block for the other.
 */
#include "engine/io/TcpSocket.h"

#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <thread>

namespace engine {
namespace {

using asio::ip::tcp;
using State = TcpSocket::State;
using Link = TcpSocket::Link;

class Socket : public testing::Test {
protected:
    // Returns before accept() is called, since the system completes the handshake for a listening
    // port. The state has to stay settled, as it is asked for once more after the loop.
    static State connect(TcpSocket& socket) {
        while (socket.pollConnect() == State::Connecting) std::this_thread::yield();
        return socket.pollConnect();
    }

    asio::io_context context;
    // Port 0 lets the system pick a free one, which is read back below.
    tcp::acceptor listener{context, {asio::ip::address_v4::loopback(), 0}};
    const uint16_t port = listener.local_endpoint().port();
    std::string received;
};

TEST_F(Socket, WhatTheSystemDoesNotTakeGoesOutLaterAndInOrder) {
    std::string message(16 << 20, '\0');
    // The pattern repeats every 251 bytes, which divides no power of two, so swapped blocks of
    // such a size would show.
    for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i % 251);
    TcpSocket socket("localhost", port);
    ASSERT_EQ(connect(socket), State::Connected);
    tcp::socket peer = listener.accept();

    socket.send(message);
    std::string arrived(message.size(), '\0');
    for (size_t count = 0; count < arrived.size();) {
        // Nothing else is called on the socket in this loop, so receive() must also push out what
        // send() could not.
        ASSERT_EQ(socket.receive(received), Link::Open);
        // Reading with nothing there would block the thread that has to keep the sender going.
        if (peer.available() > 0) count += peer.read_some(asio::buffer(arrived) + count);
    }
    EXPECT_TRUE(arrived == message);
}

TEST_F(Socket, TheLastWordsArriveWithTheCloseAndLaterSendsDoNoHarm) {
    TcpSocket socket("127.0.0.1", port);
    ASSERT_EQ(connect(socket), State::Connected);
    tcp::socket peer = listener.accept();
    asio::write(peer, asio::buffer("bye", 3));
    peer.close();

    while (socket.receive(received) == Link::Open) std::this_thread::yield();
    EXPECT_EQ(received, "bye");
    // Several sends, because the first to a closed peer may still be accepted by the system and a
    // later one fail.
    for (int i = 0; i < 3; ++i) socket.send("anyone?");
    EXPECT_EQ(socket.receive(received), Link::Closed);
}

TEST_F(Socket, ARefusedConnectionFails) {
    listener.close();
    TcpSocket socket("127.0.0.1", port);
    EXPECT_EQ(connect(socket), State::Failed);
    EXPECT_EQ(socket.receive(received), Link::NotConnected);
}

}  // namespace
}  // namespace engine
