#include "app/shell/BackKeyPadEventManager.h"

namespace game {

BackKeyPadEventManager::BackKeyPadEventManager()
    : exitEvents_(addEventListener(EVENT_CODE::KEYPAD_FRAME_EXIT, [this](size_t id) { onExitEvent(id); })) {}

size_t BackKeyPadEventManager::addListener(std::function<void()> handler) {
    listenerLists_.push_back(std::move(handler));
    return listenerLists_.size();
}

void BackKeyPadEventManager::clearToRootListener() {
    if (!listenerLists_.empty()) listenerLists_.resize(1);
}

void BackKeyPadEventManager::onExitEvent(size_t id) {
    if (listenerLists_.empty() || id > listenerLists_.size()) return;
    const auto handler = std::move(listenerLists_.back());
    listenerLists_.pop_back();
    handler();
}

}  // namespace game
