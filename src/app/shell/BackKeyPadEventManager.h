#pragma once

#include <functional>
#include <vector>

#include "engine/base/EventSource.h"

namespace game {

namespace EVENT_CODE {
inline constexpr engine::Event<size_t> KEYPAD_FRAME_EXIT{"frameExit"};
}

/// A stack of handlers for leaving a screen. They outlive their screens, so they must not capture them.
class BackKeyPadEventManager : public engine::EventSource {
public:
    BackKeyPadEventManager();

    /// Pushes the handler and gives the new depth.
    size_t addListener(std::function<void()> handler);
    /// Runs and pops the top handler; with an id, only when the stack is at least that deep.
    void dispatchExitEvent(size_t id = 0) { dispatchEvent(EVENT_CODE::KEYPAD_FRAME_EXIT, id); }
    bool isBackToExitGame() const { return listenerLists_.size() == 1; }
    void clearToRootListener();

private:
    void onExitEvent(size_t id);

    std::vector<std::function<void()>> listenerLists_;
    engine::Subscription exitEvents_;
};

}  // namespace game
