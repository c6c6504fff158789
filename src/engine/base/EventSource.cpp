/*
 * Delivers events to listeners through one channel for each pair of name and payload type.
 * `listen` creates the channel when it is first needed, while `dispatch` only looks it up, so an
 * event without a channel does nothing. Events that share a name but not a payload type do not
 * reach each other's listeners.
 */
#include "engine/base/EventSource.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <string>

#include "engine/base/Signal.h"

namespace engine {
namespace {

struct Channel {
    std::string name;
    const void* type = nullptr;
    Signal<const void*> signal;
};

bool sameName(std::string_view a, std::string_view b) {
    // The characters are taken as `unsigned char` because `std::tolower` is undefined for other
    // negative values than `EOF`.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// A list keeps a channel at its address while others are added, so a listener may open a new
// channel during a dispatch.
struct EventSource::Channels : std::list<Channel> {
    Channel* find(std::string_view name, const void* type) {
        for (Channel& channel : *this) {
            if (channel.type == type && sameName(channel.name, name)) return &channel;
        }
        return nullptr;
    }
};

EventSource::EventSource() : channels_(std::make_unique<Channels>()) {}

EventSource::~EventSource() = default;

Subscription EventSource::listen(std::string_view name, const void* type, std::function<void(const void*)> listener) {
    Channel* channel = channels_->find(name, type);
    if (!channel) {
        channel = &channels_->emplace_back();
        channel->name = name;
        channel->type = type;
    }
    return channel->signal.connect(std::move(listener));
}

void EventSource::dispatch(std::string_view name, const void* type, const void* payload) const {
    if (const Channel* channel = channels_->find(name, type)) channel->signal.emit(payload);
}

void EventSource::removeAllEventListeners() {
    channels_->clear();
}

size_t EventSource::listenerCount() const {
    size_t count = 0;
    for (const Channel& channel : *channels_) count += channel.signal.listenerCount();
    return count;
}

}  // namespace engine
