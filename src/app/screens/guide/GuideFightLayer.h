#pragma once

#include "engine/base/Subscription.h"

namespace game {
struct TollgateAnswer;
}

namespace game {

/// Starts the tutorial's first fight: asks for its section, lends the player a full team and opens the map.
class GuideFightLayer {
public:
    GuideFightLayer();

private:
    void onStartSection();
    void onStartGuideLevelRes(const TollgateAnswer& answer);

    engine::Subscription answers_;
};

}  // namespace game
