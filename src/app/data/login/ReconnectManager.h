#pragma once

#include <functional>
#include <memory>

#include "app/data/Model.h"

namespace game {

class SessionDelegate;
struct CustomerData;

/// Logs in again on a zone connection that fell silent, and repeats the one request that must get through.
class ReconnectManager {
public:
    ReconnectManager(std::shared_ptr<Net> net, const CustomerData& customer, SessionDelegate& delegate);

    /// One attempt under the hold-on layer. Others follow until any answer to the login arrives.
    void reconnect();
    void stopReconnect();
    /// The hold-on layer has left the stage, so the next attempt shows another.
    void reconnectLayerExit() { layerShown_ = false; }

    /// Calls `resend` at the interval, unless a re-sender runs already: there is one for the whole client.
    /// The ticket stops only the re-sender that this call started, if it started one.
    engine::Ticket addCustomReconnect(double interval, std::function<void()> resend);
    engine::Ticket addCustomReconnect(std::function<void()> resend);
    /// Stops the re-sender, whoever started it.
    void stopCustomReconnect() { customRconnectHandler_.cancel(); }

private:
    std::shared_ptr<Net> net_;
    const CustomerData& customer_;
    SessionDelegate& delegate_;
    bool layerShown_ = false;
    engine::Subscription answers_;
    engine::Subscription loop_;
    engine::Subscription sucEventHandler_;
    engine::Subscription customRconnectHandler_;
};

}  // namespace game
