#pragma once

#include "app/screens/cards/picker/SingleCardSelLayer.h"

namespace game {

/// Picks a card whose kind has an evolved form.
class EvolveSelLayer : public SingleCardSelLayer {
public:
    using SingleCardSelLayer::SingleCardSelLayer;

protected:
    bool isListed(const PlayerCard& card) const override { return card.isEvolve(); }
};

}  // namespace game
