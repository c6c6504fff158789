#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/MsgType.h"

namespace game {

/// The first bytes of a frame: three big-endian 16-bit numbers.
struct FrameHeader {
    static constexpr size_t kSize = 6;

    MsgId id;
    uint16_t headerLength;  ///< sent as `kSize`; the body begins there whatever it says
    uint16_t bodyLength;
};

inline constexpr size_t kMaxBodySize = 0xffff;

struct Frame {
    FrameHeader header;
    std::string_view body;
};

/// Nothing for a body over `kMaxBodySize`.
std::optional<std::string> encodeFrame(MsgId id, std::string_view body);

/// Cuts a stream of bytes into frames.
class FrameReader {
public:
    void append(std::string_view bytes);
    /// The next whole frame. Its body lasts until the next `append` or `clear`.
    std::optional<Frame> next();
    void clear();
    /// Whether `next` has a frame to give.
    bool hasFrame() const;
    /// The bytes appended and not yet taken as frames.
    size_t waiting() const { return buffer_.size() - taken_; }

private:
    std::string buffer_;
    size_t taken_ = 0;
};

}  // namespace game
