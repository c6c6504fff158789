#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/scene/content/Motion.h"

namespace engine {

/// What an armature file says, shared by all the armatures made from it.
struct ArmatureData {
    struct Bone {
        std::string name;
        /// An earlier bone of the same list.
        std::optional<size_t> parent;
        int z = 0;
        Vec2 position;
        Vec2 stretch;
        Motion motion;

        std::string image;
        std::string frame;
        std::optional<Size> size;
        Vec2 anchor;
        std::pair<bool, bool> flip;
        Blend blend = Blend::Normal;
    };

    struct Movement {
        std::vector<Bone> bones;
        /// For the armature's own bones, by their index.
        std::vector<std::pair<size_t, Motion>> motions;
        double duration = 0;
        bool loops = false;
    };

    /// Throws ContentError.
    static ArmatureData parse(nlohmann::json source);

    std::string name;
    float scale = 1;
    std::vector<std::string> sheets;
    std::vector<Bone> bones;
    std::map<std::string, Movement, std::less<>> movements;
};

}  // namespace engine
