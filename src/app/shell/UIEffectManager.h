#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

namespace engine {
class Armature;
}

namespace game {

/// Loads skeletal animation files and plays their movements.
class UIEffectManager {
public:
    void addEffectFile(std::string_view path);
    void addEffectFile(std::initializer_list<std::string_view> paths);
    std::unique_ptr<engine::Armature> createEffectSp(std::string_view name);
    void playEffectAni(engine::Armature& armature, std::string_view animationName);
};

}  // namespace game
