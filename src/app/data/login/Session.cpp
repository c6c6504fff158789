/*
 * Owns the objects that the client shares and wires them together as a login proceeds.
 * `replaceNet` comes first, then `createMainPlayer`, whose accepted login builds the clock and the
 * reconnecting; entering the world then starts the heartbeat. From there the clock's events lead
 * back here: a closed link ends in `logout`, a silent one in `reconnect`.
 */
#include "app/data/login/Session.h"

#include <stdexcept>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/NoticeDownload.h"
#include "app/data/login/ReconnectManager.h"
#include "app/data/login/SessionDelegate.h"
#include "app/data/login/TimeManager.h"
#include "app/net/Net.h"
#include "engine/base/Runtime.h"

namespace game {

using namespace engine;

namespace {

// Turns the use of a part that does not exist yet into an exception that names it, instead of a
// null dereference.
template <class Part>
Part& existing(const std::unique_ptr<Part>& part, const char* name) {
    if (!part) throw std::logic_error(std::string(name) + " is used before the login");
    return *part;
}

}  // namespace

Session::Session(SessionDelegate& delegate) : delegate_(delegate), net_(Net::create()) {}

Session::~Session() = default;

MainPlayer& Session::mainPlayer() const {
    return existing(mainPlayer_, "mainPlayer");
}

TimeManager& Session::timeManager() const {
    return existing(timeManager_, "timeManager");
}

ReconnectManager& Session::reconnectManager() const {
    return existing(reconnectManager_, "reconnectManager");
}

int64_t Session::getSvrTime() const {
    // Unlike `timeManager()`, this must not throw, since the time may be asked for before a login.
    return timeManager_ ? timeManager_->getSvrTime() : deviceTime();
}

void Session::refreshNotice() {
    noticeDownload_ = downloadGameNotice();
}

std::shared_ptr<Net> Session::replaceNet(std::string host, int port) {
    net_ = Net::create(std::move(host), port);
    return net_;
}

MainPlayer& Session::createMainPlayer() {
    // The player gets the connection that is current at this moment, so `replaceNet` has to be
    // called before.
    mainPlayer_ = std::make_unique<MainPlayer>(net_, record_, *this, delegate_);
    loginAccepted_ = mainPlayer_->addEventListener(MainPlayer::kLoginAccepted,
                                                   [this](int64_t serverTime) { onLoginAccepted(serverTime); });
    // The listener reads `timeManager_` when the event fires, not when it is registered, so the
    // login must have been accepted by then.
    worldEntered_ = mainPlayer_->addEventListener(EVENT_CODE::ONENTERWORLD, [this] { timeManager_->startTick(); });
    return *mainPlayer_;
}

void Session::onLoginAccepted(int64_t serverTime) {
    timeManager_ = std::make_unique<TimeManager>(net_);
    // The time is set before anyone is told of the login, so `getSvrTime` already follows the
    // server when the delegate runs.
    timeManager_->update(serverTime);
    reconnectManager_ = std::make_unique<ReconnectManager>(net_, CONFIG_CUSTOMER_DATA, delegate_);
    linkClosed_ = timeManager_->addEventListener(TimeManager::kLinkClosed, [this] { logout(); });
    linkSilent_ = timeManager_->addEventListener(TimeManager::kLinkSilent, [this] { reconnectManager_->reconnect(); });
    // Comes last because the delegate may ask for both managers.
    delegate_.onLoginAccepted();
}

void Session::stop() {
    // Before the first accepted login both managers are null, and just the connection is closed.
    if (hasLoggedIn()) {
        timeManager_->stopTick();
        reconnectManager_->stopReconnect();
        reconnectManager_->stopCustomReconnect();
    }
    net_->disconnect();
    net_->close();
}

void Session::logout() {
    stop();
    delegate_.enterLoginScene();
}

}  // namespace game
