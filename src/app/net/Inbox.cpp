/*
 * Drains the receive buffer frame by frame, decoding a body just when its id has an entry in the
 * listener map, and emits the message through that id's signal.
 */
#include "app/net/Inbox.h"

#include <google/protobuf/message.h>

#include "wire/Catalogue.h"

namespace game {

engine::Subscription Inbox::listen(MsgId id, Listener listener) {
    engine::Subscription subscription = listeners_[id].connect(std::move(listener));
    // One ticket is kept per id, so calling removeNewest twice does not reach the listener added
    // before.
    eventHandles_[id] = subscription.ticket();
    return subscription;
}

void Inbox::removeNewest(MsgId id) {
    eventHandles_[id].cancel();
}

void Inbox::deliver() {
    while (const auto frame = receiveBuf_.next()) {
        const MsgId id = frame->header.id;
        const auto listeners = listeners_.find(id);
        if (listeners == listeners_.end()) continue;
        if (const auto message = decodeMsg(id, frame->body)) {
            listeners->second.emit(*message);
        } else {
            engine::logLine("Dropped a {} that does not decode", msgKey(id));
        }
    }
}

}  // namespace game
