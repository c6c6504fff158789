#pragma once

#include "app/screens/cards/picker/SingleCardSelLayer.h"

namespace game {

/// Picks any owned card, for training or a breakthrough. The owner's tutorial step is the button that trains.
class AssistCardSelLayer : public SingleCardSelLayer {
public:
    using SingleCardSelLayer::SingleCardSelLayer;

protected:
    void onEntered() override;
};

}  // namespace game
