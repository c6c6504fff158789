#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

/// A base for the services that exist once at a time. Constructing one makes it the current one until it is destroyed.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return current_ != nullptr; }
    static Service& current() {
        if (!current_) throw std::logic_error(__PRETTY_FUNCTION__);
        return static_cast<Service&>(*current_);
    }

protected:
    Current() : previous_(std::exchange(current_, this)) {}
    ~Current() { current_ = previous_; }

private:
    static inline Current* current_ = nullptr;
    Current* previous_;
};

}  // namespace engine
