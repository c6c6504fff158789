#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace game {

/// Shakes a node, which ends where it began however many shakes overlap.
class SceneShake {
public:
    /// A step time or an amplitude that is not positive is logged and sets nothing.
    void createShake(double stepTime, float amplitude, bool vertical);
    void playShake(engine::Node* node, int count) const;

private:
    std::optional<engine::Action> shake_;
};

}  // namespace game
