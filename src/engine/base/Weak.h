#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A base for objects that weak handles may point to. Handles work from the constructor on.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> lifeToken() const {
        if (!token_ && !expired_) token_ = std::make_shared<char>();
        return token_;
    }

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto ifAlive(Callback callback) const {
        return [token = lifeToken(), callback = std::move(callback)](auto&&... args) {
            if (!token.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Tracked() = default;

    /// Empties every handle ahead of destruction.
    void expireHandles() {
        expired_ = true;
        token_.reset();
    }

private:
    mutable std::shared_ptr<void> token_;
    bool expired_ = false;
};

/// A pointer that turns null when its target is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U* target) : target_(target) {
        if (target) token_ = target->lifeToken();
    }

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !token_.expired(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
