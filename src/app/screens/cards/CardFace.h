#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

/// The card template filled for an owned card, as the team and strengthen screens show it: the portrait
/// "Panel_Card" (98 × 275) over a panel with her name, HP and attributes or arms. Anchored at its lower left corner.
class CardFace : public Layout {
public:
    static constexpr Size kSize{98, 430};

    enum class Look { Attributes, Equipment };

    CardFace(CardPtr card, Look look, bool isLeader = false);

    const CardPtr& cardInfo() const { return cardInfo_; }
    /// An empty node over the portrait.
    Node& getTouchLayer() { return get("TouchArea"); }
    /// To be shown while a finger rests on the portrait.
    Node& getBlackMask() { return get("BlackMask"); }

private:
    void showAttributes();
    void showArms();

    CardPtr cardInfo_;
};

}  // namespace game
