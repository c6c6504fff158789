#pragma once

#include <cstdint>
#include <string_view>

#include "config/Assets.h"
#include "engine/scene/Node.h"

namespace game {

struct ButtonFeel {
    std::string_view sound = SOUNDS_FX::NORMALBTN;
    /// For how many seconds after a tap the button ignores touches.
    double lockFor = 0;
};

/// Makes any widget an ordinary button: a tap plays the sound and runs the action.
engine::Node& onButton(engine::Node& widget, engine::Callback action, ButtonFeel feel = {});

/// A button's action that shows a panel seldom opened: `make` builds it (as a child of the screen, which keeps it) on
/// the first tap, and every tap shows it.
template <typename Make>
engine::Callback showMadeOnFirstTap(Make make) {
    return [make = std::move(make), panel = static_cast<engine::Node*>(nullptr)]() mutable {
        if (!panel) panel = &make();
        panel->show();
    };
}

/// Lets a tap through only when the device's clock has moved on by enough whole seconds since the last one let through.
class TapThrottle {
public:
    explicit TapThrottle(int64_t minimumSeconds) : minimumSeconds_(minimumSeconds) {}

    bool accept();

private:
    int64_t minimumSeconds_;
    int64_t clickTime_ = 0;
};

}  // namespace game
