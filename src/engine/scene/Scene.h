#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree, and an entry of the director's stack.
class Scene : public Layer {};

}  // namespace engine
