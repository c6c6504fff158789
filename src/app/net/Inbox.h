#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "app/net/wire/Frame.h"
#include "engine/base/Signal.h"

namespace game {

/// Turns the bytes of one connection into messages for the listeners of each id.
class Inbox {
public:
    using Listener = std::function<void(const google::protobuf::Message&)>;

    engine::Subscription listen(MsgId id, Listener listener);
    /// Ends the listener that was added last for the id.
    void removeNewest(MsgId id);

    /// Delivers every frame that the bytes complete, in order, and drops those that do not decode.
    void receive(std::string_view bytes);
    /// Forgets what has not been delivered. Called by a listener, it ends the running `receive`.
    void discard() { receiveBuf_.clear(); }

private:
    FrameReader receiveBuf_;
    std::unordered_map<MsgId, engine::Signal<const google::protobuf::Message&>> listeners_;
    std::unordered_map<MsgId, engine::Ticket> eventHandles_;
};

}  // namespace game
