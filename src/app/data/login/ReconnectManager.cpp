/*
 * Reopens a silent zone connection and logs in again, attempt after attempt, until an answer to
 * the login runs `stopReconnect`. Each attempt sends its login once the connection stands and
 * schedules the next one. The custom re-sender has a timer of its own, which neither starts nor
 * stops with this loop.
 */
#include "app/data/login/ReconnectManager.h"

#include "app/data/login/CustomerData.h"
#include "app/data/login/SessionDelegate.h"
#include "app/net/Net.h"
#include "engine/base/Runtime.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr double kAttemptInterval = 2;
constexpr double kDefaultResendInterval = 10;

}  // namespace

// `customer` and `delegate` are kept as references, so both must outlive the manager.
ReconnectManager::ReconnectManager(std::shared_ptr<Net> net, const CustomerData& customer, SessionDelegate& delegate)
    : net_(std::move(net)),
      customer_(customer),
      delegate_(delegate),
      answers_(net_->addEvent(MSG_TYPE::LOGIN_RES, [this] { stopReconnect(); })) {}

void ReconnectManager::reconnect() {
    // The listener is registered before `connect` is called, so the connected event cannot slip
    // past it. It cancels itself first, so that one attempt sends one login.
    sucEventHandler_ = net_->addEventListener(Net::EVENT_CONNECTED, [this] {
        sucEventHandler_.cancel();
        sendZoneLogin(*net_, customer_);
    });
    // An attempt makes no progress while the connected flag is set, and once other data has ended the silence the
    // heartbeat no longer clears it.
    if (net_->getIsConnected()) net_->disconnect();
    net_->close();
    net_->connect();
    loop_ = scheduler().every(kAttemptInterval, [this] { reconnect(); });
    // `std::exchange` sets the flag and tests its old value in one step, so the repeated attempts
    // share one layer.
    if (!std::exchange(layerShown_, true)) delegate_.showHoldOnLayer();
}

void ReconnectManager::stopReconnect() {
    loop_.cancel();
    sucEventHandler_.cancel();
    if (std::exchange(layerShown_, false)) delegate_.removeHoldOnLayer();
}

Ticket ReconnectManager::addCustomReconnect(double interval, std::function<void()> resend) {
    if (customRconnectHandler_.isActive()) return {};
    customRconnectHandler_ = scheduler().every(interval, std::move(resend));
    return customRconnectHandler_.ticket();
}

Ticket ReconnectManager::addCustomReconnect(std::function<void()> resend) {
    return addCustomReconnect(kDefaultResendInterval, std::move(resend));
}

}  // namespace game
