/*
 * Packs a message into header and body, and cuts received bytes back into frames however they were
 * split on arrival. Taken bytes stay in the buffer until the next append, which keeps returned
 * bodies valid.
 */
#include "wire/Frame.h"

namespace game {

namespace {

void appendNumber(std::string& bytes, size_t number) {
    // Keeps the low 16 bits, high byte first.
    bytes.push_back(static_cast<char>(number >> 8));
    bytes.push_back(static_cast<char>(number));
}

uint16_t numberAt(std::string_view bytes, size_t offset) {
    // Unsigned casts stop bytes from 0x80 up turning negative.
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]));
}

}  // namespace

std::optional<std::string> encodeFrame(MsgId id, std::string_view body) {
    if (body.size() > kMaxBodySize) return std::nullopt;
    std::string bytes;
    bytes.reserve(FrameHeader::kSize + body.size());
    appendNumber(bytes, static_cast<size_t>(id));
    appendNumber(bytes, FrameHeader::kSize);
    appendNumber(bytes, body.size());
    bytes.append(body);
    return bytes;
}

void FrameReader::append(std::string_view bytes) {
    buffer_.erase(0, taken_);
    taken_ = 0;
    buffer_.append(bytes);
}

bool FrameReader::hasFrame() const {
    const std::string_view rest = std::string_view(buffer_).substr(taken_);
    // The header must be whole before its length is read: a 10-byte body needs 16 bytes.
    return rest.size() >= FrameHeader::kSize && rest.size() >= FrameHeader::kSize + numberAt(rest, 4);
}

std::optional<Frame> FrameReader::next() {
    if (!hasFrame()) return std::nullopt;
    const std::string_view rest = std::string_view(buffer_).substr(taken_);
    const FrameHeader header{MsgId{numberAt(rest, 0)}, numberAt(rest, 2), numberAt(rest, 4)};
    // Only the offset moves, so `rest` still points at intact bytes.
    taken_ += FrameHeader::kSize + header.bodyLength;
    return Frame{header, rest.substr(FrameHeader::kSize, header.bodyLength)};
}

void FrameReader::clear() {
    buffer_.clear();
    taken_ = 0;
}

}  // namespace game
