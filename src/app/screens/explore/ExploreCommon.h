#pragma once

#include "app/data/explore/ExploreManager.h"
#include "engine/scene/Node.h"

// What the exploration scene and the venture panel do alike.
namespace game {

/// Flashes the layout's "awardTips".
void showAwardTip(engine::Node& tip, const ExploreAward& award);
void offerSpeedUpScroll(const engine::Node& asker);
/// Shows the host's points purchase dialog, building it the first time.
void openPointsDialog(engine::Node& host);
std::string pointsText(int64_t points, int64_t maximum);

}  // namespace game
