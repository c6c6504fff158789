#pragma once

#include <cstdint>
#include <string>

namespace game {

/// An order that the server has accepted, for the publisher's payment.
struct Payment {
    std::string transaction;
    int id = 0;  ///< the publisher's product id
    std::string itemName;
    int64_t rmb = 0;  ///< the price
    std::string param;
};

/// What the models cause above themselves. The application implements it.
class SessionDelegate {
public:
    /// Each tip gets a toast of its own on the running scene.
    virtual void showServerTip(const std::string& tip) = 0;

    /// Covers the running scene. The layer calls `ReconnectManager::reconnectLayerExit` when it leaves the stage.
    virtual void showHoldOnLayer() = 0;
    virtual void removeHoldOnLayer() = 0;

    /// The session has already stopped its timers and closed its connection.
    virtual void enterLoginScene() = 0;
    /// The managers exist and the record is filled; the loading chain starts when this returns.
    virtual void onLoginAccepted() = 0;

    virtual void pay(const Payment& payment) = 0;

protected:
    ~SessionDelegate() = default;
};

}  // namespace game
