#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

namespace cs {
class SectionAward;
}

namespace game {

/// Shows for a moment what a peaceful node of the map has yielded.
class ResourceBanner : public engine::Sprite {
public:
    explicit ResourceBanner(const cs::SectionAward& award);

private:
    void createAwardSp(std::string_view icon, float iconScale, int64_t count, float x);
};

}  // namespace game
