#pragma once

#include "app/screens/rewards/GiftListLayer.h"
#include "engine/scene/Node.h"

namespace game {

class GiftDataManager;

/// The gifts for killing the bosses of elite sections.
class KillBossGiftLayer : public GiftListLayer {
public:
    KillBossGiftLayer();

protected:
    void onEnter() override;

private:
    ClaimState stateOf(const Gift& gift) const override;
    void drawGoal(engine::Node& row, const Gift& gift) override;
    void claim(int giftId) override;

    GiftDataManager& data_;
};

}  // namespace game
