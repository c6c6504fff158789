#pragma once

#include "engine/base/Subscription.h"

namespace game {

struct TollgateAnswer;

/// Starts the tutorial's first fight: asks for its section, lends the player a full team at every answer about a
/// section and opens the map at the first entry's.
class GuideFightLayer {
public:
    GuideFightLayer();

private:
    void onStartSection();
    void onStartGuideLevelRes(const TollgateAnswer& answer);

    engine::Subscription answers_;
};

}  // namespace game
