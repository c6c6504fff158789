/*
 * Passes armature work on to the engine and keeps no state of its own: load the file first, then
 * create the armature by name and play its animations.
 */
#include "app/shell/UIEffectManager.h"

#include "engine/scene/Armature.h"

namespace game {

void UIEffectManager::addEffectFile(std::string_view path) {
    engine::loadArmatureFile(path);
}

void UIEffectManager::addEffectFile(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) addEffectFile(path);
}

// The caller owns the armature.
std::unique_ptr<engine::Armature> UIEffectManager::createEffectSp(std::string_view name) {
    return std::make_unique<engine::Armature>(name);
}

void UIEffectManager::playEffectAni(engine::Armature& armature, std::string_view animationName) {
    armature.play(animationName);
}

}  // namespace game
