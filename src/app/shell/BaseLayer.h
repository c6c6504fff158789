#pragma once

#include "app/shell/LayerManager.h"
#include "engine/scene/Layer.h"

namespace game {

/// A content layer of the hub. The hub builds it before it is on stage, so listeners and timers start in onEnter.
class BaseLayer : public engine::Layer {
public:
    static constexpr int kDefaultZ = 20;

    int getZOrder() const { return zOrder_; }
    /// Plays the leave animation and then runs `swap`; without one, it runs on the next frame.
    virtual void onLeaveAction(const engine::Action& swap) { runAction(swap); }

protected:
    explicit BaseLayer(HubState state, int zOrder = kDefaultZ) : state_(state), zOrder_(zOrder) {}

    /// Sets the hub state and runs onEnterAction. Overrides call it first.
    void onEnter() override;
    virtual void onEnterAction() {}

private:
    HubState state_;
    int zOrder_;
};

}  // namespace game
