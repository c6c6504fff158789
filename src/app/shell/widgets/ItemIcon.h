#pragma once

#include <memory>
#include <string>

#include "db/Reward.h"
#include "engine/scene/Node.h"

namespace game {

struct IconScales {
    float tile = 0.8f;  ///< of money and cards
    float arm = 0.245f;
};

/// The icon of money, action points, an arm or a card, the last two in their quality frame, centred on its own origin.
/// Null for another kind or an unknown id.
std::unique_ptr<engine::Node> makeItemIcon(db::RewardKind kind, int id, IconScales scales = {});
/// Empty for another kind or an unknown id.
std::string itemName(db::RewardKind kind, int id);

}  // namespace game
