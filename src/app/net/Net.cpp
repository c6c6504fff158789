#include "app/net/Net.h"

#include <google/protobuf/message.h>

#include <algorithm>

#include "app/net/Inbox.h"
#include "engine/base/Runtime.h"
#include "engine/io/TcpSocket.h"
#include "wire/Catalogue.h"

namespace game {
namespace {

using engine::TcpSocket;

// Time is counted in whole polls, so that its comparisons are exact.
constexpr int kPollsPerSecond = 10;
constexpr int kConnectTimeoutTicks = 3 * kPollsPerSecond;
// However long it lasts, silence must not read as a close.
constexpr int kMostSilentTicks = Net::kClosedByServer * kPollsPerSecond - 1;
// The heartbeat gives a link up after 4 s without a whole frame; dropping one later than that is worth a line.
constexpr int kSilentTicksWorthALine = 4 * kPollsPerSecond;

}  // namespace

std::shared_ptr<Net> Net::create(std::string host, int port) {
    return std::shared_ptr<Net>(new Net(std::move(host), port));
}

Net::Net(std::string host, int port) : host_(std::move(host)), port_(port), inbox_(std::make_unique<Inbox>()) {}

Net::~Net() = default;

double Net::getNetOutTime() const {
    return static_cast<double>(silentTicks_) / kPollsPerSecond;
}

engine::Subscription Net::listen(MsgId id, Inbox::Listener listener) {
    return inbox_->listen(id, std::move(listener));
}

void Net::removeEvent(MsgId id) {
    inbox_->removeNewest(id);
}

void Net::sendMessage(MsgId id, const google::protobuf::Message& message) {
    if (!isConnected_ || !tcp_) return;
    if (const auto frame = encodeFrame(id, message.SerializeAsString())) {
        tcp_->send(*frame);
    } else {
        engine::logLine("Dropped a {} that is too long for a frame", msgKey(id));
    }
}

void Net::connect(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
    connect();
}

void Net::connect() {
    const auto self = shared_from_this();
    dropSocket();
    connectTicks_ = 0;
    poll_ = startPoll(&Net::pollConnect);
    if (!isConnected_) tryConnect();
}

engine::Subscription Net::startPoll(void (Net::*poll)()) {
    return engine::scheduler().every(1.0 / kPollsPerSecond, [this, poll] {
        const auto self = shared_from_this();
        (this->*poll)();
    });
}

void Net::pollConnect() {
    if (isConnected_) return;
    if (++connectTicks_ < kConnectTimeoutTicks) {
        tryConnect();
    } else {
        close();
        dispatchEvent(EVENT_CONNECT_FAILURE);
    }
}

void Net::tryConnect() {
    // One socket an attempt: one that has been refused misses until the attempt times out, so that a server that is
    // not there is asked once an attempt and not at every poll.
    if (!tcp_) {
        engine::logLine("Connecting to {}:{}", host_, port_);
        tcp_ = std::make_unique<TcpSocket>(host_, static_cast<uint16_t>(port_));
    }
    if (tcp_->pollConnect() != TcpSocket::State::Connected) return;
    isConnected_ = true;
    poll_ = startPoll(&Net::pollRead);
    dispatchEvent(EVENT_CONNECTED);
}

void Net::pollRead() {
    if (!isConnected_) {
        lose(kClosedByServer);
        return;
    }
    std::string bytes;
    const TcpSocket::Link link = tcp_->receive(bytes);

    // What arrived ahead of a close is delivered first. A listener may close the socket, or even open another.
    // Silence lasts until a whole frame arrives: bytes that never finish one keep a link no more alive than none.
    inbox_->append(bytes);
    silentTicks_ = inbox_->hasWholeFrame() ? 0 : std::min(silentTicks_ + 1, kMostSilentTicks);
    const engine::Ticket thisPoll = poll_.ticket();
    inbox_->deliver();
    if (link == TcpSocket::Link::Open || !thisPoll.isActive()) return;
    lose(link == TcpSocket::Link::Closed ? kClosedByServer : kNotConnected);
}

void Net::lose(int netOutTime) {
    silentTicks_ = netOutTime * kPollsPerSecond;
    close();
    dispatchEvent(std::exchange(isConnected_, false) ? EVENT_CLOSED : EVENT_CONNECT_FAILURE);
}

void Net::close() {
    dropSocket();
    dispatchEvent(EVENT_CLOSE);
}

void Net::disconnect() {
    if (isConnected_ && silentTicks_ >= kSilentTicksWorthALine) {
        const size_t waiting = inbox_->waiting();
        engine::logLine("Dropping the link to {}:{} after {} s without a whole frame{}", host_, port_, getNetOutTime(),
                        waiting ? fmt::format(", {} bytes of one unfinished", waiting) : "");
    }
    isConnected_ = false;
    inbox_->discard();
    if (tcp_) tcp_->shutdown();
    dispatchEvent(EVENT_CLOSED);
}

void Net::dropSocket() {
    poll_.cancel();
    tcp_.reset();
    inbox_->discard();
}

}  // namespace game
