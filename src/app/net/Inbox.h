#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/base/Signal.h"
#include "wire/Frame.h"

namespace game {

/// Turns the bytes of one connection into messages for the listeners of each id.
class Inbox {
public:
    using Listener = std::function<void(const google::protobuf::Message&)>;

    engine::Subscription listen(MsgId id, Listener listener);
    /// Ends the listener that was added last for the id.
    void removeNewest(MsgId id);

    /// Delivers every frame that the bytes complete, in order, and drops those that do not decode.
    void receive(std::string_view bytes) {
        append(bytes);
        deliver();
    }
    /// The two halves of `receive`, between which it can be seen whether the bytes finished a frame.
    void append(std::string_view bytes) { receiveBuf_.append(bytes); }
    bool hasWholeFrame() const { return receiveBuf_.hasFrame(); }
    void deliver();
    /// Forgets what has not been delivered. Called by a listener, it ends the running `receive`.
    void discard() { receiveBuf_.clear(); }
    /// The bytes of a frame that has not finished.
    size_t waiting() const { return receiveBuf_.waiting(); }

private:
    FrameReader receiveBuf_;
    std::unordered_map<MsgId, engine::Signal<const google::protobuf::Message&>> listeners_;
    std::unordered_map<MsgId, engine::Ticket> eventHandles_;
};

}  // namespace game
