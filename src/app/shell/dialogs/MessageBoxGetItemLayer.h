#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace game {

/// The reward strip: shows money and items for two seconds and removes itself. It stands at the screen's centre, or
/// centred on a place of the layer's parent, such as the row of the rewards that it shows.
class MessageBoxGetItemLayer : public engine::Layer {
public:
    struct Item {
        int itemType;
        int64_t itemNum;
    };

    explicit MessageBoxGetItemLayer(const std::vector<Item>& items);
    MessageBoxGetItemLayer(const std::vector<Item>& items, engine::Vec2 center);
};

/// In seconds.
struct BannerTimes {
    double delay = 0.5;
    double shown = 2;
};

/// The z at which the banner of gains lies on its host. It passes by itself, so a tip that the player opens while it
/// shows lies above it.
constexpr int kAwardBannerZ = 5;

/// Adds the banner on which gains are shown to `host`, at the screen's centre. It unfolds after a moment; when its
/// time is up `ending` runs.
engine::Sprite& addAwardBanner(engine::Node& host, const engine::Action& ending = engine::act::removeSelf(),
                               BannerTimes times = {});

}  // namespace game
