#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// What the publisher is told about the player.
struct SdkPlayer {
    int64_t uin = 0;
    int regionId = 0;
    int worldId = 0;
    std::string name;
    int level = 0;
    int vip = 0;
};

/// An order that the server has accepted.
struct SdkOrder {
    std::string transaction;
    int productId = 0;
    std::string itemName;
    double price = 0;
};

/// The publisher's SDK, reached through the Android bridge.
namespace MarloSdk {

void initSdk();
void login(std::function<void()> onLoggedOut);
bool isLogin();
/// Nothing when the bridge call fails.
std::optional<std::string> getUserId();
void logout(const SdkPlayer& player);
void pay(const SdkOrder& order, const SdkPlayer& player);

}  // namespace MarloSdk
}  // namespace game
