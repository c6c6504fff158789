#include "devserver/Link.h"

#include <netinet/tcp.h>

#include <array>
#include <cmath>

namespace devserver {

namespace {

constexpr double kSplitGap = 0.15;
constexpr double kJoinPeriod = 0.5;
/// Longer than the client's pause between reads, so that each piece comes in a read of its own.
constexpr double kTrickleGap = 0.15;
constexpr size_t kTrickledBodyParts = 3;

/// The whole length of the frame that the bytes begin with, header included, as its header says.
size_t frameLengthAt(std::string_view bytes) {
    if (bytes.size() < game::FrameHeader::kSize) return bytes.size();
    const size_t body = static_cast<uint8_t>(bytes[4]) << 8 | static_cast<uint8_t>(bytes[5]);
    return std::min(bytes.size(), game::FrameHeader::kSize + body);
}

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
    now = std::max(now, heldUntil_);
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

void Link::holdFrom(size_t mark, double time) {
    heldUntil_ = std::max(heldUntil_, time);
    for (size_t i = mark; i < outgoing_.size(); ++i) outgoing_[i].due = std::max(outgoing_[i].due, heldUntil_);
}

void Link::repeatFrom(size_t mark) {
    const size_t end = outgoing_.size();
    for (size_t i = mark; i < end; ++i) outgoing_.push_back(outgoing_[i]);
}

void Link::trickleFrom(size_t mark) {
    if (mark >= outgoing_.size()) return;
    std::string bytes;
    double due = outgoing_[mark].due;
    for (size_t i = mark; i < outgoing_.size(); ++i) bytes += outgoing_[i].bytes;
    outgoing_.resize(mark);
    const auto piece = [&](size_t size) {
        outgoing_.push_back({due, bytes.substr(0, size)});
        bytes.erase(0, size);
        due += kTrickleGap;
    };
    while (!bytes.empty()) {
        const size_t length = frameLengthAt(bytes);
        const size_t header = std::min(length, game::FrameHeader::kSize);
        for (size_t i = 0; i < header; ++i) piece(1);
        const size_t body = length - header;
        const size_t part = (body + kTrickledBodyParts - 1) / kTrickledBodyParts;
        for (size_t left = body; left > 0; left -= std::min(left, part)) piece(std::min(left, part));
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
    if (socket_.is_open() && uin_ != 0 && !outgoing_.empty()) lostFor_ = uin_;
    asio::error_code ignored;
    socket_.close(ignored);
}

}  // namespace devserver
