#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Layout;
}

namespace game {

class ConfirmBoxLayer;

/// Covers the screen and takes every touch while the link is being restored.
class ReconnectLayer : public engine::Layer {
public:
    ReconnectLayer();

    void showHoldOnLayer();
    /// Asks whether to connect again or to go back to the login scene.
    void showReconnectBox();

protected:
    void onExit() override;

private:
    engine::Layout& holdOn_;
    ConfirmBoxLayer& box_;
};

}  // namespace game
