#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/LiveCount.h"
#include "engine/base/Log.h"
#include "engine/base/Subscription.h"

namespace engine {

/// A list of listeners. They may add or end listeners, or destroy the signal, while it is being emitted.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Subscription connect(std::function<void(Args...)> listener) {
        auto slot = std::make_shared<Slot>();
        slot->call = std::move(listener);
        auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
        dropEnded(*slots);
        slots->push_back(slot);
        slots_ = std::move(slots);
        return Subscription(slot);
    }

    /// Calls, oldest first, those that listened when the call began and still do.
    void emit(Args... args) const {
        const auto snapshot = slots_;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (!slot->ended) guarded(slot->call, args...);
        }
    }

    void clear() {
        if (const auto slots = std::exchange(slots_, nullptr)) {
            for (const auto& slot : *slots) slot->ended = true;
        }
    }

    size_t listenerCount() const {
        size_t count = 0;
        if (slots_) {
            for (const auto& slot : *slots_) count += slot->ended ? 0 : 1;
        }
        return count;
    }

private:
    struct Slot : Registration, LiveCount<ListenerKind> {
        std::function<void(Args...)> call;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // Replaced, never changed, so that an emission needs no copy of it.
    std::shared_ptr<const Slots> slots_;
};

}  // namespace engine
