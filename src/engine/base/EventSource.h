#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/Subscription.h"

namespace engine {

struct NoPayload {};

/// Names an event and the type of what it carries, which need only be declared:
/// `inline constexpr Event<CardChange> UPDATECARD{"updateCard"};`. Names match without regard to case.
template <class Payload = NoPayload>
struct Event {
    std::string_view name;
};

/// The event component. A dispatch runs over a snapshot, oldest listener first, and skips those removed meanwhile.
class EventSource {
public:
    EventSource();
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    ~EventSource();

    /// The listener takes the payload or nothing.
    template <class Payload, class Listener>
    Subscription addEventListener(Event<Payload> event, Listener listener) {
        return listen(event.name, &kTypeKey<Payload>, [listener = std::move(listener)](const void* payload) mutable {
            if constexpr (std::is_invocable_v<Listener&>) {
                listener();
            } else {
                listener(*static_cast<const Payload*>(payload));
            }
        });
    }

    template <class Payload>
    void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) const {
        dispatch(event.name, &kTypeKey<Payload>, std::addressof(payload));
    }
    void dispatchEvent(Event<> event) const { dispatchEvent(event, NoPayload{}); }

    void removeAllEventListeners();
    size_t listenerCount() const;

private:
    /// Its address tells payload types apart, complete or not.
    template <class Payload>
    static inline char kTypeKey = 0;

    struct Channels;

    Subscription listen(std::string_view name, const void* type, std::function<void(const void*)> listener);
    void dispatch(std::string_view name, const void* type, const void* payload) const;

    std::unique_ptr<Channels> channels_;
};

}  // namespace engine
