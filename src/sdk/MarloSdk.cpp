/*
 * Passes the game's account and payment calls to the Android class behind the native bridge. It
 * keeps no state, and arguments go over by position as strings, so their order must match the
 * native methods.
 */
#include "sdk/MarloSdk.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/NativeBridge.h"
#include "engine/io/Digest.h"

namespace game::MarloSdk {

using namespace engine;
using std::to_string;

void initSdk() {
    nativeBridge().call(kAndroidBridgeClass, "initSdk");
}

void login(std::function<void()> onLoggedOut) {
    // The user id is read when it is needed, so a finished login asks for nothing.
    nativeBridge().call(kAndroidBridgeClass, "login", {[] {}, std::move(onLoggedOut)});
}

// A failed bridge call counts as not logged in.
bool isLogin() {
    return nativeBridge().ask<bool>(kAndroidBridgeClass, "isLogin").value_or(false);
}

std::optional<std::string> getUserId() {
    auto id = nativeBridge().ask<std::string>(kAndroidBridgeClass, "getUserId");
    if (!id) logLine("get User ID error: the bridge call failed");
    return id;
}

// Without a user id, "-1" is sent in its place; SdkManager::getUserId reads that same value as no
// user.
void logout(const SdkPlayer& player) {
    nativeBridge().call(kAndroidBridgeClass, "logout",
                        {getUserId().value_or("-1"), to_string(player.level), player.name, to_string(player.regionId)});
}

void pay(const SdkOrder& order, const SdkPlayer& player) {
    // Packs three ids into one argument: uin 7, region 1 and world 3 become "7,1,3" before
    // encoding.
    const std::string extra = encodeBase64(fmt::format("{},{},{}", player.uin, player.regionId, player.worldId));
    nativeBridge().call(kAndroidBridgeClass, "pay",
                        {order.transaction, getUserId().value_or("-1"), formatText("%s", order.price),
                         to_string(order.productId), order.itemName, extra, to_string(player.regionId), player.name,
                         to_string(player.level), to_string(player.vip)});
}

}  // namespace game::MarloSdk
