/*
 * Fills the common gift list with level gifts: a gift's goal is a player level, and claims go
 * through the player's LvGiftData.
 */
#pragma once

#include "app/screens/rewards/GiftListLayer.h"
#include "engine/scene/Node.h"

namespace game {

class LvGiftData;

/// The gifts for reaching player levels.
class LvUpGiftLayer : public GiftListLayer {
public:
    LvUpGiftLayer();

protected:
    void onEnter() override;
    void onEntered() override;

private:
    ClaimState stateOf(const Gift& gift) const override;
    void drawGoal(engine::Node& row, const Gift& gift) override;
    void claim(int giftId) override;
    void onLvGiftRes(bool isAcceptance);

    LvGiftData& data_;
};

}  // namespace game
