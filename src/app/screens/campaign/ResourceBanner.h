#pragma once

#include <cstdint>

#include "app/data/campaign/LevelManager.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Shows for a moment what a peaceful node of the map has yielded.
class ResourceBanner : public engine::Sprite {
public:
    explicit ResourceBanner(const NodeYield& award);

private:
    void createAwardSp(std::string_view icon, float iconScale, int64_t count, float x);
};

}  // namespace game
