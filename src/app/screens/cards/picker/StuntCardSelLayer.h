#pragma once

#include "app/data/growth/GrowthRules.h"
#include "app/screens/cards/picker/SingleCardSelLayer.h"

namespace game {

/// Picks a card that is experienced enough to learn stunts.
class StuntCardSelLayer : public SingleCardSelLayer {
public:
    using SingleCardSelLayer::SingleCardSelLayer;

protected:
    bool isListed(const PlayerCard& card) const override { return canLearnStunts(card); }
};

}  // namespace game
