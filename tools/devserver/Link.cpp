/*
 * Carries whole frames over one non-blocking socket and controls when their bytes go out. Bytes
 * read gather in `reader_` until `nextFrame` takes a frame from them. On the way out a frame is
 * held twice: whole in `unwritten_`, and as timed chunks in `outgoing_`, which the hold, repeat
 * and trickle calls reshape from a mark. `write` works strictly from the front, so a chunk that is
 * not due holds up those behind it. A frame leaves `unwritten_` with its last chunk, and what is
 * still there when a logged-in link closes becomes the loss.
 */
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
/// Room for a frame of the largest size behind one that is being handled.
constexpr size_t kMostUnhandledBytes = 2 * (game::FrameHeader::kSize + game::kMaxBodySize);
/// Far beyond what a client that reads leaves unwritten, the largest login included.
constexpr size_t kMostUnwrittenBytes = 1024 * 1024;
constexpr size_t kMostUnwrittenFrames = 4096;

}  // namespace

Link::Link(asio::ip::tcp::socket socket, Role role) : socket_(std::move(socket)), role_(role) {
    asio::error_code ignored;  // a peer that has already gone shows at the first read
    socket_.non_blocking(true, ignored);
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

size_t Link::read() {
    size_t total = 0;
    std::array<char, 16 * 1024> buffer;
    while (open() && unhandled_ < kMostUnhandledBytes) {
        asio::error_code error;
        // The loop condition keeps this above zero, and the cap keeps `unhandled_` from passing
        // its bound.
        const size_t room = std::min(buffer.size(), kMostUnhandledBytes - unhandled_);
        const size_t size = socket_.read_some(asio::buffer(buffer.data(), room), error);
        if (error == asio::error::would_block) break;
        // This ends the loop, but what was read before stays in `reader_`, and `uin_` stays set
        // until `close`.
        if (error) hangUp();
        reader_.append({buffer.data(), size});
        unhandled_ += size;
        total += size;
    }
    if (total > 0 && open()) {
        // A late acknowledgement would hold the client's next request back for real time, which lockstep cannot see.
        const int yes = 1;
        ::setsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    }
    return total;
}

std::optional<game::Frame> Link::nextFrame() {
    auto frame = reader_.next();
    // Only whole frames come off the count, so the bytes of a partial one still weigh on the bound
    // in `read`.
    if (frame) unhandled_ -= game::FrameHeader::kSize + frame->body.size();
    return frame;
}

// The limit on frames catches many tiny ones, which could stay far below the limit on bytes.
bool Link::backedUp() const {
    return unwrittenBytes_ > kMostUnwrittenBytes || unwritten_.size() > kMostUnwrittenFrames;
}

// Numbers rise with each call and are not reused, so the order of the map is the queueing order.
uint64_t Link::keepUnwritten(std::string frame) {
    unwrittenBytes_ += frame.size();
    unwritten_.emplace(framesQueued_, std::move(frame));
    return framesQueued_++;
}

void Link::queue(std::string frame, double now, Delivery delivery) {
    now = std::max(now, heldUntil_);
    const uint64_t number = keepUnwritten(frame);
    switch (delivery) {
        case Delivery::Whole: outgoing_.push_back({now, std::move(frame), number}); break;
        case Delivery::Joined:
            // The next half-second boundary after now: 1.2 gives 1.5, and 1.5 gives 2.0. Frames
            // queued between two boundaries thus fall due together.
            outgoing_.push_back({(std::floor(now / kJoinPeriod) + 1) * kJoinPeriod, std::move(frame), number});
            break;
        case Delivery::Split: {
            // Starts no earlier than the chunk ahead, which would otherwise eat into the gap:
            // behind one due at 2.0, a frame queued at 1.9 goes out at 2.0 and 2.15.
            const double start = outgoing_.empty() ? now : std::max(now, outgoing_.back().due);
            outgoing_.push_back({start, frame.substr(0, frame.size() / 2), number, false});
            outgoing_.push_back({start + kSplitGap, frame.substr(frame.size() / 2), number});
            break;
        }
    }
}

void Link::holdFrom(size_t mark, double time) {
    heldUntil_ = std::max(heldUntil_, time);
    for (size_t i = mark; i < outgoing_.size(); ++i) outgoing_[i].due = std::max(outgoing_[i].due, heldUntil_);
}

void Link::repeatFrom(size_t mark) {
    // Fixed beforehand, since the loop appends to the queue it walks.
    const size_t end = outgoing_.size();
    std::map<uint64_t, uint64_t> copies;
    for (size_t i = mark; i < end; ++i) {
        Chunk copy = outgoing_[i];
        // One new number for each frame, however many chunks it has, so that both halves of a
        // split frame's copy belong to one entry.
        if (!copies.contains(copy.frame)) copies[copy.frame] = keepUnwritten(unwritten_.at(copy.frame));
        copy.frame = copies[copy.frame];
        outgoing_.push_back(std::move(copy));
    }
}

void Link::trickleFrom(size_t mark) {
    if (mark >= outgoing_.size()) return;
    std::vector<uint64_t> frames;
    for (size_t i = mark; i < outgoing_.size(); ++i) {
        if (frames.empty() || frames.back() != outgoing_[i].frame) frames.push_back(outgoing_[i].frame);
    }
    double due = outgoing_[mark].due;
    outgoing_.resize(mark);
    for (const uint64_t number : frames) {
        // The view stays good while pieces are pushed, because nothing here changes `unwritten_`.
        std::string_view bytes = unwritten_.at(number);
        const auto piece = [&](size_t size) {
            outgoing_.push_back({due, std::string(bytes.substr(0, size)), number, size == bytes.size()});
            bytes.remove_prefix(size);
            due += kTrickleGap;
        };
        const size_t header = std::min(bytes.size(), game::FrameHeader::kSize);
        for (size_t i = 0; i < header; ++i) piece(1);
        // Rounded up, so a body of 10 bytes goes as 4, 4 and 2. Without a body, the last byte of
        // the header ends the frame.
        const size_t part = (bytes.size() + kTrickledBodyParts - 1) / kTrickledBodyParts;
        while (!bytes.empty()) piece(std::min(bytes.size(), part));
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
        // After a partial write the rest stays at the front for another try.
        if (!bytes.erase(0, size).empty()) continue;
        if (outgoing_.front().endsFrame) forget(outgoing_.front().frame);
        outgoing_.pop_front();
    }
    // Checked after the loop, so that what is due by then gets its chance to go out.
    if (closeAt_ && now >= *closeAt_) close();
    return total;
}

void Link::close() {
    // Has to come before `uin_` is cleared, as a loss is recorded only for a session.
    hangUp();
    uin_ = 0;
    reader_.clear();
    unhandled_ = 0;
    // Given back whole: a queue that once grew keeps its memory until it is destroyed.
    std::deque<Chunk>().swap(outgoing_);
    unwritten_.clear();
    unwrittenBytes_ = 0;
}

void Link::forget(uint64_t frame) {
    const auto found = unwritten_.find(frame);
    if (found == unwritten_.end()) return;
    unwrittenBytes_ -= found->second.size();
    unwritten_.erase(found);
}

void Link::hangUp() {
    if (socket_.is_open() && uin_ != 0 && !unwritten_.empty()) {
        loss_ = Loss{uin_, {}};
        for (auto& [number, frame] : unwritten_) loss_->frames.push_back(std::move(frame));
        unwritten_.clear();
        unwrittenBytes_ = 0;
    }
    asio::error_code ignored;
    socket_.close(ignored);
}

}  // namespace devserver
