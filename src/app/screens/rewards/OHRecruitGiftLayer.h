/*
 * Ties the common gift list to diamond recruits: GiftDataManager supplies the count and the
 * claimed gifts and takes the claims, and its change events are handed to the inherited onGiftRes.
 */
#pragma once

#include "app/screens/rewards/GiftListLayer.h"
#include "engine/scene/Node.h"

namespace game {

class GiftDataManager;

/// The gifts for numbers of diamond recruits.
class OHRecruitGiftLayer : public GiftListLayer {
public:
    OHRecruitGiftLayer();

protected:
    void onEnter() override;

private:
    ClaimState stateOf(const Gift& gift) const override;
    void drawGoal(engine::Node& row, const Gift& gift) override;
    void claim(int giftId) override;
    void onOhRecruitRes(const GiftInfoChange& change) { onGiftRes(change); }

    GiftDataManager& data_;
};

}  // namespace game
