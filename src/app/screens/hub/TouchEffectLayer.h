#pragma once

#include "engine/scene/Layer.h"

namespace game {

/// Marks the start of every touch with a ring and stars, and leaves the touch to what lies beneath.
class TouchEffectLayer : public engine::Layer {
public:
    TouchEffectLayer();

private:
    void mark(engine::Vec2 point);
};

}  // namespace game
