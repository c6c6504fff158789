#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class Armature;
}

namespace game::Common {

/// A new armature, not yet added to any parent. Its animation file must be loaded.
std::unique_ptr<engine::Armature> createGameArmature(std::string_view name, engine::Vec2 position = {},
                                                     float scale = 2);

}  // namespace game::Common
