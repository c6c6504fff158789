#pragma once

#include "engine/base/Subscription.h"
#include "engine/host/NativeBridge.h"

namespace engine {

/// Plays the native side of a phone on a desktop: a publisher account that logs in when asked, payments that move
/// no money, and analytics that go nowhere. It keeps a list of what was called.
class StandInBridge final : public NativeBridge {
public:
    struct Call {
        std::string method;
        std::vector<std::string> texts;
    };

    std::optional<Result> call(std::string_view className, std::string_view method,
                               std::vector<Argument> arguments) override;

    /// The publisher reports that the account has logged out.
    void logOut();
    const std::vector<Call>& calls() const { return calls_; }

    int buildCode = 1;
    std::string userId = "desktop-player";
    /// Every payment is reported here as made, as the publisher's server would. Empty for nowhere.
    std::string paymentUrl;

private:
    std::optional<Result> callAndroid(std::string_view method, const std::vector<Argument>& arguments);
    void reportPayment(const std::vector<Argument>& arguments);

    bool loggedIn_ = false;
    std::function<void()> onLoggedOut_;
    std::vector<Call> calls_;
    std::vector<Subscription> reports_;
};

}  // namespace engine
