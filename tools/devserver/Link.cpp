#include "devserver/Link.h"

#include <netinet/tcp.h>

#include <array>
#include <cmath>

namespace devserver {

namespace {

constexpr double kSplitGap = 0.15;
constexpr double kJoinPeriod = 0.5;

}  // namespace

Link::Link(asio::ip::tcp::socket socket, Role role) : socket_(std::move(socket)), role_(role) {
    asio::error_code ignored;  // a peer that has already gone shows at the first read
    socket_.non_blocking(true, ignored);
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

size_t Link::read() {
    size_t total = 0;
    std::array<char, 16 * 1024> buffer;
    while (open()) {
        asio::error_code error;
        const size_t size = socket_.read_some(asio::buffer(buffer), error);
        if (error == asio::error::would_block) break;
        if (error) hangUp();
        reader_.append({buffer.data(), size});
        total += size;
    }
    if (total > 0 && open()) {
        // A late acknowledgement would hold the client's next request back for real time, which lockstep cannot see.
        const int yes = 1;
        ::setsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    }
    return total;
}

void Link::queue(std::string frame, double now, Delivery delivery) {
    switch (delivery) {
        case Delivery::Whole: outgoing_.push_back({now, std::move(frame)}); break;
        case Delivery::Joined:
            outgoing_.push_back({(std::floor(now / kJoinPeriod) + 1) * kJoinPeriod, std::move(frame)});
            break;
        case Delivery::Split: {
            const double start = outgoing_.empty() ? now : std::max(now, outgoing_.back().due);
            outgoing_.push_back({start, frame.substr(0, frame.size() / 2)});
            outgoing_.push_back({start + kSplitGap, frame.substr(frame.size() / 2)});
            break;
        }
    }
}

size_t Link::write(double now) {
    size_t total = 0;
    while (open() && !outgoing_.empty() && outgoing_.front().due <= now) {
        std::string& bytes = outgoing_.front().bytes;
        asio::error_code error;
        const size_t size = socket_.write_some(asio::buffer(bytes), error);
        if (error == asio::error::would_block) break;
        if (error) hangUp();
        total += size;
        if (bytes.erase(0, size).empty()) outgoing_.pop_front();
    }
    if (closeAt_ && now >= *closeAt_) close();
    return total;
}

void Link::close() {
    hangUp();
    uin_ = 0;
    reader_.clear();
    outgoing_.clear();
}

void Link::hangUp() {
    asio::error_code ignored;
    socket_.close(ignored);
}

}  // namespace devserver
