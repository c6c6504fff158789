#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The record of a listener, timer or action, kept by whatever calls it.
/// Ending one only raises a flag, so a callback may end itself while it runs.
struct Registration {
    bool ended = false;
};

template <class T>
void dropEnded(std::vector<std::shared_ptr<T>>& registrations) {
    std::erase_if(registrations, [](const auto& registration) { return registration->ended; });
}

/// A way to stop something early. Dropping the ticket leaves it running.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    void cancel() {
        if (const auto registration = std::exchange(registration_, {}).lock()) registration->ended = true;
    }
    bool isActive() const {
        const auto registration = registration_.lock();
        return registration && !registration->ended;
    }

private:
    std::weak_ptr<Registration> registration_;
};

/// Owns a listener, timer or request: it ends when this handle is destroyed, reassigned or cancelled.
/// The handle may outlive the source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Registration> registration) : ticket_(std::move(registration)) {}
    Subscription(Subscription&& other) noexcept : ticket_(std::exchange(other.ticket_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            ticket_ = std::exchange(other.ticket_, {});
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() { ticket_.cancel(); }
    bool isActive() const { return ticket_.isActive(); }
    /// A second way to end it, which does not own it.
    Ticket ticket() const { return ticket_; }

private:
    Ticket ticket_;
};

}  // namespace engine
