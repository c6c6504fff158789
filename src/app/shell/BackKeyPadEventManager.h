#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/EventSource.h"

namespace game {

namespace EVENT_CODE {
inline constexpr engine::Event<size_t> KEYPAD_FRAME_EXIT{"frameExit"};
}

/// A stack of handlers for leaving a screen. They outlive their screens, so they must not capture them.
/// Nothing dispatches the exit event yet (the hub's back key asks whether to quit), so a screen pushes its handler for
/// as long as it is shown, and the stack stays as deep as the screens that are.
class BackKeyPadEventManager : public engine::EventSource {
public:
    BackKeyPadEventManager();

    /// Pushes the handler and gives the new depth.
    size_t addListener(std::function<void()> handler);
    /// Pushes the handler until the handle ends.
    engine::Subscription addListenerWhileShown(std::function<void()> handler);
    /// Runs and pops the top handler; with an id, only when the stack is at least that deep.
    void dispatchExitEvent(size_t id = 0) { dispatchEvent(EVENT_CODE::KEYPAD_FRAME_EXIT, id); }
    bool isBackToExitGame() const { return depth() == 1; }
    void clearToRootListener();
    size_t depth() const;

private:
    struct Listener {
        std::function<void()> handler;
        std::shared_ptr<engine::Registration> registration;
    };

    void onExitEvent(size_t id);
    void dropEnded();

    std::vector<Listener> listenerLists_;
    engine::Subscription exitEvents_;
};

}  // namespace game
