/*
 * Keeps the exit handlers as a stack and runs the top one when the exit event comes. A handler
 * whose subscription has ended isn't removed at that moment: it is swept out before the next push,
 * pop or clear, and depth leaves it out of the count.
 */
#include "app/shell/BackKeyPadEventManager.h"

#include <algorithm>

namespace game {

BackKeyPadEventManager::BackKeyPadEventManager()
    : exitEvents_(addEventListener(EVENT_CODE::KEYPAD_FRAME_EXIT, [this](size_t id) { onExitEvent(id); })) {}

size_t BackKeyPadEventManager::addListener(std::function<void()> handler) {
    dropEnded();
    listenerLists_.push_back({std::move(handler), std::make_shared<engine::Registration>()});
    return listenerLists_.size();
}

engine::Subscription BackKeyPadEventManager::addListenerWhileShown(std::function<void()> handler) {
    addListener(std::move(handler));
    return engine::Subscription(listenerLists_.back().registration);
}

void BackKeyPadEventManager::clearToRootListener() {
    dropEnded();
    // On an empty stack resize would add a listener with no handler and a null registration.
    if (!listenerLists_.empty()) listenerLists_.resize(1);
}

size_t BackKeyPadEventManager::depth() const {
    return std::ranges::count_if(listenerLists_,
                                 [](const Listener& listener) { return !listener.registration->ended; });
}

void BackKeyPadEventManager::onExitEvent(size_t id) {
    dropEnded();
    // With two handlers an id of 3 does nothing, while 0 always passes.
    if (listenerLists_.empty() || id > listenerLists_.size()) return;
    // The handler is taken off the stack before it runs, so it may push or clear handlers itself.
    const auto handler = std::move(listenerLists_.back().handler);
    listenerLists_.pop_back();
    handler();
}

void BackKeyPadEventManager::dropEnded() {
    std::erase_if(listenerLists_, [](const Listener& listener) { return listener.registration->ended; });
}

}  // namespace game
