/*
 * Guards the calls to the publisher's SDK and to the analytics by platform. Account and payment
 * calls go on to MarloSdk on Android and otherwise do nothing or give a fixed answer. Analytics
 * calls all pass through report, which checks the platform first and then the deployment's switch.
 */
#include "sdk/SdkManager.h"

#include <algorithm>
#include <array>

#include "config/Config.h"
#include "config/Deployment.h"
#include "engine/base/Log.h"
#include "engine/host/NativeBridge.h"

namespace game {
namespace {

using namespace engine;
using std::to_string;

// Zero is the value that switches analytics on.
enum AnalyticsState { OPEN = 0, CLOSE = 1 };

/// For any other channel the native side initialises the publisher's SDK itself.
constexpr std::array<int, 0> kChannelsInitialisedHere{};
constexpr int kPaymentSource = 2;
constexpr int kCoinsPerUnit = 10;

bool onAndroid() {
    return platformKind() == PlatformKind::Android;
}

// Drops the call when the platform is not the wanted one, which is logged, or when analytics are
// closed, which is silent.
void report(PlatformKind platform, std::string_view method, std::vector<NativeBridge::Argument> arguments = {}) {
    if (platformKind() != platform) {
        logLine("please run sdk on ios !!");
    } else if (deployment().ANALYTICS_STATE == OPEN) {
        nativeBridge().call(kAnalyticsClass, method, std::move(arguments));
    }
}

}  // namespace

void SdkManager::init() {
    if (!onAndroid() || std::ranges::count(kChannelsInitialisedHere, GAME_CHANNEL) == 0) return;
    MarloSdk::initSdk();
    analytics_Init();
}

void SdkManager::login() {
    // Passes a copy of the callback, so a later login still has it.
    if (onAndroid()) MarloSdk::login(onLoggedOut_);
}

bool SdkManager::isLogin() const {
    return !onAndroid() || MarloSdk::isLogin();
}

std::optional<std::string> SdkManager::getUserId() const {
    auto id = onAndroid() ? MarloSdk::getUserId() : std::nullopt;
    // An empty id and the placeholder "-1" both count as no user, so callers need to test only for
    // an empty result.
    return id == "" || id == "-1" ? std::nullopt : id;
}

void SdkManager::logout(const SdkPlayer& player) {
    if (onAndroid()) MarloSdk::logout(player);
}

void SdkManager::pay(const SdkOrder& order, const SdkPlayer& player) {
    if (onAndroid()) MarloSdk::pay(order, player);
}

void SdkManager::analytics_Init() {
    report(PlatformKind::Ios, "start", {deployment().analyticsKey, to_string(GAME_CHANNEL)});
}

void SdkManager::analytics_StartLevel(int level) {
    report(PlatformKind::Ios, "startLevel", {to_string(level)});
}

void SdkManager::analytics_FinishLevel(int level) {
    report(PlatformKind::Ios, "finishLevel", {to_string(level)});
}

// The order and the product are not sent. An amount of 6 goes out as "6", the payment source, and
// "60" coins.
void SdkManager::analytics_pay(const std::string&, const std::string&, int amount) {
    report(PlatformKind::Android, "pay",
           {to_string(amount), to_string(kPaymentSource), to_string(kCoinsPerUnit * amount)});
}

void SdkManager::analytics_profileSignIn(int64_t id) {
    report(PlatformKind::Android, "profileSignIn", {to_string(id)});
}

void SdkManager::analytics_profileSignOff() {
    report(PlatformKind::Android, "profileSignOff");
}

}  // namespace game
