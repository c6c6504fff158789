/*
 * Creates an armature by name, scales and places it, and hands its ownership to the caller.
 */
#include "app/shell/GameArmature.h"

#include "engine/scene/Armature.h"

namespace game::Common {

std::unique_ptr<engine::Armature> createGameArmature(std::string_view name, engine::Vec2 position, float scale) {
    auto armature = std::make_unique<engine::Armature>(name);
    armature->setScale(scale).setPosition(position);
    return armature;
}

}  // namespace game::Common
