/*
 * Answers the game's native calls from state held in memory, so that login, logout and payment can
 * run without the phone's own classes. Each call is recorded first, then answered according to
 * platform and class; an empty Result means success without a value, and nullopt means failure.
 */
#include "engine/host/StandInBridge.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/io/Http.h"

namespace engine {

std::optional<NativeBridge::Result> StandInBridge::call(std::string_view className, std::string_view method,
                                                        std::vector<Argument> arguments) {
    // Recorded before the answer is chosen, so failed calls are kept too. Callbacks are left out,
    // so a text's place here can differ from its place among the arguments.
    Call& record = calls_.emplace_back(Call{std::string(method), {}});
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) record.texts.push_back(*text);
    }
    const PlatformKind platform = platformKind();
    if (platform == PlatformKind::Android && className == kAndroidBridgeClass) return callAndroid(method, arguments);
    if (platform == PlatformKind::Ios && className == kIosBridgeClass && method == "getVersionBuild") return buildCode;
    if (platform != PlatformKind::Other && className == kAnalyticsClass) return Result{};
    return std::nullopt;
}

std::optional<NativeBridge::Result> StandInBridge::callAndroid(std::string_view method,
                                                               const std::vector<Argument>& arguments) {
    if (method == "getAppVersionCode") return buildCode;
    if (method == "isLogin") return loggedIn_;
    if (method == "getUserId") return loggedIn_ ? userId : std::string();
    if (method == "login") {
        // The state and the logout callback are set before the login callback runs, so that it
        // already finds the user logged in and may itself log out.
        loggedIn_ = true;
        onLoggedOut_ = std::get<std::function<void()>>(arguments.at(1));
        std::get<std::function<void()>>(arguments.at(0))();
    } else if (method == "logout") {
        logOut();
    } else if (method == "pay") {
        reportPayment(arguments);
    } else if (method != "initSdk") {
        return std::nullopt;
    }
    return Result{};
}

void StandInBridge::reportPayment(const std::vector<Argument>& arguments) {
    if (paymentUrl.empty()) return;
    // Places among all the arguments, so a payment that is reported needs at least six, with texts
    // at these three.
    enum Position { kOrder = 0, kAmount = 2, kExtra = 5 };
    const auto text = [&](Position position) { return std::get<std::string>(arguments.at(position)); };
    const HttpForm notice{{"order", text(kOrder)}, {"amount", text(kAmount)}, {"extra", text(kExtra)}};
    reports_.push_back(http().post(paymentUrl, notice, [](const HttpResponse& reply) {
        if (!reply.ok()) logLine("The payment was not accepted: {} {}", reply.status, reply.error);
    }));
}

void StandInBridge::logOut() {
    loggedIn_ = false;
    // The callback is taken out before it runs: a second logout notifies nobody, and a login made
    // from within it keeps its new callback.
    if (const auto notify = std::exchange(onLoggedOut_, {})) notify();
}

}  // namespace engine
