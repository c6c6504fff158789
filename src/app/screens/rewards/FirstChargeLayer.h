#pragma once

#include "app/data/rewards/GiftDataManager.h"
#include "engine/scene/Layer.h"

namespace game {

class MessageBoxLayer;

/// The gift for the first charge: its button leads to the mall, then claims, then is spent.
class FirstChargeLayer : public engine::Layer {
public:
    FirstChargeLayer();

protected:
    void onEnter() override;

private:
    void updateButtonState();
    void onGiftRes(const GiftInfoChange& change);

    GiftDataManager& gifts_;
    MessageBoxLayer& toast_;
};

}  // namespace game
