#pragma once

#include <memory>
#include <string>

#include "app/data/Model.h"
#include "app/data/hub/GiftCodeService.h"
#include "app/data/login/CustomerData.h"
#include "app/data/login/PlayerRecord.h"
#include "app/data/login/ServerClock.h"

namespace game {

class MainPlayer;
class ReconnectManager;
class SessionDelegate;
class TimeManager;

/// Owns what the whole client shares: the current connection, the account, the player and the two watchers of the link.
/// A login replaces them, so ask for them at each use. Asking for one that does not exist yet throws.
class Session final : public ServerClock {
public:
    explicit Session(SessionDelegate& delegate);
    ~Session();

    /// Never absent: before the first login it is an unconnected one.
    Net& net() const { return *net_; }
    /// From the opening of the first zone connection on.
    MainPlayer& mainPlayer() const;
    /// These two, from the first accepted login on.
    TimeManager& timeManager() const;
    ReconnectManager& reconnectManager() const;
    GiftCodeService& giftCodes() { return giftCodes_; }
    bool hasLoggedIn() const { return timeManager_ != nullptr; }

    /// The device's time until a login is accepted.
    int64_t getSvrTime() const override;

    /// Downloads `GAME_NOTICE` anew. The download outlives the login scene.
    void refreshNotice();

    /// Makes a new, unconnected connection the current one. The old one lives on for whoever shares it.
    std::shared_ptr<Net> replaceNet(std::string host, int port);
    /// Replaces the player with one that listens on the current connection.
    MainPlayer& createMainPlayer();

    /// Stops the heartbeat, the reconnecting and the re-sender, and closes the connection. The models stay readable.
    void stop();
    /// `stop`, and then the login scene.
    void logout();

    CustomerData CONFIG_CUSTOMER_DATA;

private:
    void onLoginAccepted(int64_t serverTime);

    SessionDelegate& delegate_;
    PlayerRecord record_;
    GiftCodeService giftCodes_{CONFIG_CUSTOMER_DATA};
    std::shared_ptr<Net> net_;
    std::unique_ptr<MainPlayer> mainPlayer_;
    std::unique_ptr<TimeManager> timeManager_;
    std::unique_ptr<ReconnectManager> reconnectManager_;
    engine::Subscription noticeDownload_;
    engine::Subscription loginAccepted_;
    engine::Subscription worldEntered_;
    engine::Subscription linkClosed_;
    engine::Subscription linkSilent_;
};

}  // namespace game
