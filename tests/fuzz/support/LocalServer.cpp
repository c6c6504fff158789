/*
 * Joins the client's sockets to a scripted server by way of strings in memory. What a socket sends
 * is cut into frames and answered within the same call, but the answers stay queued on the link
 * until the client next receives. Socket and server share ownership of the link, so the server's
 * record of a connection outlives the socket.
 */
#include "LocalServer.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <stdexcept>

#include "engine/io/TcpSocket.h"
#include "wire/Catalogue.h"

namespace fuzz {

std::shared_ptr<LocalLink> LocalServer::open(std::string host, uint16_t port) {
    auto link = std::make_shared<LocalLink>();
    link->host = std::move(host);
    link->port = port;
    return links_.emplace_back(std::move(link));
}

// A request with no entry in the script is counted and gets no answer. An answer takes the
// request's id plus one: request 100 is answered by a frame with id 101. Bytes that do not yet
// make a whole frame wait in the link's reader for the next send.
void LocalServer::serve(LocalLink& link) {
    while (const auto frame = link.fromClient.next()) {
        ++requestCount_;
        const game::MsgId id = frame->header.id;
        if (const auto fields = script_.find(id); fields != script_.end()) {
            link.toClient += frameOf(static_cast<game::MsgId>(static_cast<int>(id) + 1), fields->second);
        }
    }
}

// Decoding an empty body serves only to get a blank message of the class that belongs to the id,
// which the text then fills.
std::string frameOf(game::MsgId id, const std::string& fields) {
    const auto message = game::decodeMsg(id, "");
    if (!message || !google::protobuf::TextFormat::ParseFromString(fields, message.get())) {
        throw std::invalid_argument(fields);
    }
    return game::encodeFrame(id, message->SerializeAsString()).value();
}

}  // namespace fuzz

// The client's sockets, connected to the local server. This file stands in for the engine's own at link time.
namespace engine {

struct TcpSocket::Impl {
    std::shared_ptr<fuzz::LocalLink> link;
};

TcpSocket::TcpSocket(std::string_view host, uint16_t port) : impl_(std::make_unique<Impl>()) {
    if (fuzz::LocalServer::exists()) impl_->link = fuzz::LocalServer::current().open(std::string(host), port);
}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::pollConnect() {
    return impl_->link ? State::Connected : State::Failed;
}

void TcpSocket::send(std::string_view bytes) {
    fuzz::LocalLink* link = impl_->link.get();
    if (!link || link->shutByClient || link->closedByServer || !fuzz::LocalServer::exists()) return;
    link->fromClient.append(bytes);
    fuzz::LocalServer::current().serve(*link);
}

TcpSocket::Link TcpSocket::receive(std::string& buffer) {
    fuzz::LocalLink* link = impl_->link.get();
    if (!link) return Link::NotConnected;
    if (link->shutByClient) return Link::Closed;
    // The copy must be taken before the exchange below empties the queue.
    link->received.append(link->toClient);
    while (link->received.next()) ++link->wholeFramesReceived;
    buffer += std::exchange(link->toClient, {});
    return link->closedByServer ? Link::Closed : Link::Open;
}

void TcpSocket::shutdown() {
    if (impl_->link) impl_->link->shutByClient = true;
}

}  // namespace engine
