/*
 * Keeps one focused receiver, valid while its registration has not ended, and passes typing to it
 * after dropping one that is no longer shown.
 */
#include "engine/scene/Keyboard.h"

#include "engine/base/Log.h"

namespace engine {

Subscription Keyboard::focus(TextReceiver& newReceiver) {
    if (receiver() != &newReceiver) dismiss();
    // A new registration even for the same receiver, so that ending its earlier subscription
    // leaves this focus alone.
    focus_ = std::make_shared<Registration>();
    receiver_ = &newReceiver;
    return Subscription(focus_);
}

bool Keyboard::dismiss() {
    TextReceiver* loser = receiver();
    if (!loser) return false;
    // Cleared before the callback, so that onFocusLost() already finds nobody focused and may give
    // the focus away anew.
    focus_.reset();
    guarded([loser] { loser->onFocusLost(); });
    return true;
}

TextReceiver* Keyboard::receiver() const {
    return focus_ && !focus_->ended ? receiver_ : nullptr;
}

void Keyboard::dismissUnseen() {
    if (const TextReceiver* holder = receiver(); holder && !holder->isShown()) dismiss();
}

void Keyboard::type(std::string_view text) {
    hear();
    dismissUnseen();
    if (TextReceiver* target = receiver()) guarded([&] { target->onTextInput(text); });
}

void Keyboard::compose(std::string_view text) {
    hear();
    dismissUnseen();
    if (TextReceiver* target = receiver()) guarded([&] { target->onComposition(text); });
}

void Keyboard::press(EditKey key) {
    hear();
    dismissUnseen();
    if (TextReceiver* target = receiver()) guarded([&] { target->onEditKey(key); });
}

}  // namespace engine
