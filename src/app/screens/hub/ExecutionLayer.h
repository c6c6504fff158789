#pragma once

#include <string_view>

#include "app/data/hub/TiliRefill.h"
#include "app/shell/BaseLayer.h"
#include "app/shell/widgets/Countdown.h"

namespace game {

/// Refills action points: free when the time has come, or for gold or diamonds.
class ExecutionLayer : public BaseLayer {
public:
    ExecutionLayer();

protected:
    void onEnter() override;

private:
    void refresh();
    void showTimeLeft(int64_t seconds);
    void offerPurchase(TiliRefill::Way way, std::string_view question);

    TiliRefill refill_;
    Countdown surplusTime_;
};

}  // namespace game
