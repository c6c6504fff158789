#pragma once

#include "sdk/MarloSdk.h"

namespace game {

/// The one facade before the publisher's and the analytics SDK. Off Android the player counts as logged in.
class SdkManager {
public:
    /// The native side may call `onLoggedOut` at any moment of the game.
    explicit SdkManager(std::function<void()> onLoggedOut) : onLoggedOut_(std::move(onLoggedOut)) {}

    void init();
    void login();
    bool isLogin() const;
    /// Nothing off Android, and when the SDK has no user.
    std::optional<std::string> getUserId() const;
    void logout(const SdkPlayer& player);
    /// The result comes only through the server.
    void pay(const SdkOrder& order, const SdkPlayer& player);

    // Each of these does its call on its own platform only, and only while the analytics are switched on.

    void analytics_Init();
    void analytics_StartLevel(int level);
    void analytics_FinishLevel(int level);
    void analytics_pay(const std::string& order, const std::string& product, int amount);
    void analytics_profileSignIn(int64_t id);
    void analytics_profileSignOff();

private:
    std::function<void()> onLoggedOut_;
};

}  // namespace game
