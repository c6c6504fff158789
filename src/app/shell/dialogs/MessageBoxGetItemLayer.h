#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// The reward strip: shows money and items for two seconds and removes itself. It stands at the screen's centre, or
/// centred on a place of the layer's parent, such as the row of the rewards that it shows.
class MessageBoxGetItemLayer : public Layer {
public:
    struct Item {
        int itemType;
        int64_t itemNum;
    };

    explicit MessageBoxGetItemLayer(const std::vector<Item>& items);
    MessageBoxGetItemLayer(const std::vector<Item>& items, Vec2 center);
};

/// In seconds.
struct BannerTimes {
    double delay = 0.5;
    double shown = 2;
};

/// Adds the banner on which gains are shown to `host`, at the screen's centre. It unfolds after a moment; when its
/// time is up `ending` runs.
Sprite& addAwardBanner(Node& host, const Action& ending = act::removeSelf(), BannerTimes times = {});

}  // namespace game
