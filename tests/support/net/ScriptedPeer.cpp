/*
 * Plays a server without a thread of its own: non-blocking sockets are polled once a frame, and
 * what has arrived is cut into frames, noted as text and answered from the script. Calls that
 * write, close the links or take the requests poll first, so they also see what came in since the
 * last frame. The port chosen at the start is kept when listening stops, so a test can have
 * connections refused and later accepted at one address.
 */
#include "support/net/ScriptedPeer.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/Runtime.h"
#include "wire/Catalogue.h"

namespace game {
namespace {

void check(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

void enable(int socket, int level, int option) {
    const int on = 1;
    check(setsockopt(socket, level, option, &on, sizeof on) == 0, "setsockopt");
}

// MSG_NOSIGNAL keeps a client that has already gone from ending the test process with SIGPIPE.
void writeTo(int socket, std::string_view bytes) {
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace

void parseFields(const std::string& fields, google::protobuf::Message& message) {
    if (!google::protobuf::TextFormat::ParseFromString(fields, &message)) throw std::invalid_argument(fields);
}

std::string frameOf(MsgId id, const std::string& fields) {
    // Decoding an empty body is the way to a blank message of the type that belongs to the id; the
    // text then fills it.
    const auto message = decodeMsg(id, "");
    parseFields(fields, *message);
    return encodeFrame(id, message->SerializeAsString()).value();
}

// The subscription is the last member, so it is destroyed before the lists that its callback uses.
ScriptedPeer::ScriptedPeer() : poll_(engine::scheduler().everyFrame([this](double) { poll(); })) {
    // This makes the bound socket that startListening needs.
    stopListening();
    startListening();
}

ScriptedPeer::~ScriptedPeer() {
    closeLinks();
    ::close(listener_);
}

void ScriptedPeer::stopListening() {
    // A socket that is bound and does not listen refuses, and keeps the port from other tests.
    const int bound = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Lets the port be bound again while closed connections on it are still in TIME_WAIT.
    enable(bound, SOL_SOCKET, SO_REUSEADDR);
    enable(bound, IPPROTO_TCP, TCP_NODELAY);
    // The old socket must go before the bind below, which fails while another socket listens on
    // the same port.
    if (listener_ >= 0) ::close(listener_);
    listener_ = bound;
    // On the first call port_ is 0 and the system picks a free port. It is read back below, so
    // later calls bind the same one.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    check(bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    check(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    port_ = ntohs(address.sin_port);
}

void ScriptedPeer::startListening() {
    check(listen(listener_, SOMAXCONN) == 0, "listen");
}

void ScriptedPeer::closeLinks() {
    // Takes in clients that still wait in the backlog, so that they are closed too.
    poll();
    for (const Link& link : std::exchange(links_, {})) ::close(link.socket);
}

void ScriptedPeer::write(std::string_view bytes) {
    poll();
    if (links_.empty()) throw std::logic_error("no client is connected");
    writeTo(links_.back().socket, bytes);
}

std::vector<std::string> ScriptedPeer::takeRequests() {
    poll();
    return std::exchange(requests_, {});
}

void ScriptedPeer::poll() {
    // Accept fails at once when nobody waits, and also while the socket does not listen; links
    // made earlier are served either way.
    for (int socket; (socket = accept(listener_, nullptr, nullptr)) >= 0;) links_.push_back({socket});
    for (auto link = links_.begin(); link != links_.end();) {
        if (serve(*link)) {
            ++link;
        } else {
            ::close(link->socket);
            link = links_.erase(link);
        }
    }
}

bool ScriptedPeer::serve(Link& link) {
    char chunk[4096];
    ssize_t count;
    while ((count = recv(link.socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
        link.reader.append({chunk, static_cast<size_t>(count)});
    }
    // EAGAIN means that nothing more has come yet, while a count of 0 means that the client has
    // closed. Frames that came before the close are still handled below.
    const bool isOpen = count < 0 && errno == EAGAIN;

    while (const auto frame = link.reader.next()) {
        const MsgId id = frame->header.id;
        const auto request = decodeMsg(id, frame->body);
        requests_.push_back(std::string(msgKey(id)) + " " + (request ? request->ShortDebugString() : "(undecodable)"));
        if (const auto fields = script_.find(id); fields != script_.end()) {
            // The answer's id is the request's plus one. Its text is parsed here, so fields that
            // do not fit throw when the request arrives and not in answer().
            writeTo(link.socket, frameOf(static_cast<MsgId>(static_cast<int>(id) + 1), fields->second));
        }
    }
    return isOpen;
}

}  // namespace game
