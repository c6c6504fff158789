#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/ui/Layout.h"

namespace game {

/// The card template filled for an owned card, as the team and strengthen screens show it: the portrait
/// "Panel_Card" (98 × 275) over a panel with her name, HP and attributes or arms. Anchored at its lower left corner.
class CardFace : public engine::Layout {
public:
    static constexpr engine::Size kSize{98, 430};

    enum class Look { Attributes, Equipment };

    CardFace(CardPtr card, Look look, bool isLeader = false);

    const CardPtr& cardInfo() const { return cardInfo_; }
    /// An empty node over the portrait.
    engine::Node& getTouchLayer() { return get("TouchArea"); }
    /// To be shown while a finger rests on the portrait.
    engine::Node& getBlackMask() { return get("BlackMask"); }

private:
    void showAttributes();
    void showArms();

    CardPtr cardInfo_;
};

}  // namespace game
