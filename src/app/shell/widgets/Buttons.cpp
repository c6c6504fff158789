#include "app/shell/widgets/Buttons.h"

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/base/Runtime.h"

namespace game {

using namespace engine;

Node& onButton(Node& widget, Callback action, ButtonFeel feel) {
    return widget.onTap([&widget, action = std::move(action), feel] {
        app().playSound(feel.sound);
        if (feel.lockFor > 0) widget.lockTouchFor(feel.lockFor);
        action();
    });
}

bool TapThrottle::accept() {
    const int64_t now = deviceTime();
    // A clock that was set back must not lock the button until it catches up.
    if (clickTime_ > 0 && now >= clickTime_ && now - clickTime_ < minimumSeconds_) return false;
    clickTime_ = now;
    return true;
}

}  // namespace game
