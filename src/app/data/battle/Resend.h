#pragma once

#include "app/data/login/ReconnectManager.h"
#include "app/net/Net.h"

namespace game {

/// Sends a request that a fight cannot go on without, and again every five seconds until the re-sender is stopped.
template <class Key, class Request>
void sendUntilAnswered(Net& net, ReconnectManager& reconnect, Key key, const Request& request) {
    constexpr double kInterval = 5;
    net.send(key, request);
    reconnect.addCustomReconnect(kInterval, [connection = net.weak_from_this(), key, request] {
        if (const auto live = connection.lock(); live && live->getIsConnected()) live->send(key, request);
    });
}

}  // namespace game
