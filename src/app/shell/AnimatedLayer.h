#pragma once

#include <string_view>

#include "app/shell/BaseLayer.h"
#include "engine/scene/Action.h"

namespace engine {
class Layout;
}

namespace game {

/// A content layer whose layout comes in with "UIAniIn" and goes with "UIAniOut".
class AnimatedLayer : public BaseLayer {
public:
    void onLeaveAction(const engine::Action& swap) override;

protected:
    AnimatedLayer(std::string_view layoutPath, HubState state, int zOrder = kDefaultZ);

    void onEnterAction() override;
    /// The entering animation is over; the moment for tutorial steps.
    virtual void onEnterActionEnded() {}

    engine::Layout& layout() { return layout_; }

private:
    engine::Layout& layout_;
};

}  // namespace game
