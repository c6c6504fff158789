#pragma once

#include <string_view>

#include "app/data/Model.h"
#include "app/data/login/SessionDelegate.h"
#include "config/Config.h"

namespace game {

using ChargeType = GAME_CHARGE_INFO::CHARGE_TYPE;

/// Real-money orders: the server numbers one, and the publisher collects the payment. What was bought arrives later,
/// as ordinary changes.
class ChargeOrders {
public:
    ChargeOrders(Net& net, SessionDelegate& delegate);

    /// Whether this platform and channel pay this way. Elsewhere each feature sends its own buy request.
    static bool isAvailable();

    /// Replaces the pending order; an answer always belongs to the last one placed.
    void onPayReq(ChargeType type, int value, int64_t price = 0, std::string_view itemName = "not define");

private:
    void onPayRes(const cs::ChargeOrderRsp& answer);

    Net& net_;
    SessionDelegate& delegate_;
    Payment transactionInfo_;
    engine::Subscription answers_;
};

}  // namespace game
