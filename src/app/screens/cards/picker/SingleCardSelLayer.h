#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

/// A picker of one card to develop: no leave cell, no team shades, and a plain tap picks. Owners read `pkgWid`.
class SingleCardSelLayer : public CardSelLayer {
public:
    SingleCardSelLayer(Wid wid, CallBack callBack, GuideEntry ownerStep = {})
        : CardSelLayer(wid, std::move(callBack), {}, std::move(ownerStep)) {}

protected:
    void setCardTouchFunc(CardLayer& tile) override;
};

}  // namespace game
