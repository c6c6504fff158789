#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Current.h"
#include "engine/base/Runtime.h"

namespace game {

/// What differs from one installation to the next. The defaults suit the local server.
struct DeploymentSettings {
    static constexpr uint16_t kWebPort = 6780;

    DeploymentSettings() { pointAt("127.0.0.1"); }

    /// Puts every server and web service on one host.
    void pointAt(const std::string& host, uint16_t webPort = kWebPort);
    /// The live directory server, or the test one.
    const std::string& directoryHost() const { return DEBUG_IP_OPEN ? CONFIG_DIRSVR_IP : testDirectoryIp; }

    std::string GAME_BIT = "32b";
    /// Start through the launcher.
    bool GAME_RELEASE = true;
    /// Without GAME_RELEASE: start through the launcher all the same, against the debug update server.
    bool DEBUG_UPDATE = false;
    /// The publisher's SDK handles account login and payment.
    bool OPEN_SDK = true;
    bool DEBUG_IP_OPEN = true;

    std::string CONFIG_DIRSVR_IP;
    std::string testDirectoryIp;
    uint16_t CONFIG_DIRSVR_PORT = 6721;
    /// Holds the game notice; ends in a slash.
    std::string UPDATE_SERVER;
    /// Where the launcher fetches its updates; both end in a slash.
    std::string launcherServer;
    std::string debugLauncherServer;
    std::string giftCodeUrl;
    std::string commentUrl;
    /// The scheme and host of the activity page.
    std::string ACTIVITY_SERVER;
    /// Where the stand-in publisher reports a payment.
    std::string paymentUrl;

    /// 0 turns the analytics calls on and 1 off; none counts as off.
    std::optional<int> ANALYTICS_STATE;
    std::string analyticsKey;

    engine::PlatformKind platform = engine::PlatformKind::Other;
    /// 0 fits the window to the screen.
    int windowWidth = 0;
    int windowHeight = 0;
    /// Empty for the user's data folder.
    std::filesystem::path dataFolder;
};

/// The settings in force.
struct Deployment : DeploymentSettings, engine::Current<Deployment> {
    explicit Deployment(DeploymentSettings settings = {}) : DeploymentSettings(std::move(settings)) {}
};

inline Deployment& deployment() {
    return Deployment::current();
}

/// Fills the settings from the command line and the settings file. After help or an error, which it prints,
/// it gives the exit code with which the program should end.
std::optional<int> readCommandLine(int argc, const char* const* argv, DeploymentSettings& settings);

}  // namespace game
