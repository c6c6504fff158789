#pragma once

#include "app/screens/cards/picker/SingleCardSelLayer.h"

namespace game {

/// Picks a card that is experienced enough to learn stunts.
class StuntCardSelLayer : public SingleCardSelLayer {
public:
    static constexpr int kMinLevel = 10;

    using SingleCardSelLayer::SingleCardSelLayer;

protected:
    bool isListed(const PlayerCard& card) const override { return card.getLv() >= kMinLevel; }
};

}  // namespace game
