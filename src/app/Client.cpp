#include "app/Client.h"

#include "app/screens/Screens.h"
#include "app/shell/MyApp.h"
#include "config/Config.h"
#include "engine/base/Log.h"
#include "update/launcher/Launcher.h"

namespace game {

Client::Client(DeploymentSettings settings, std::unique_ptr<Engine> engine)
    : deployment_(std::move(settings)), engine_(std::move(engine)) {
    logLine("channel {}, {}", GAME_CHANNEL, deployment_.GAME_BIT);
    bridge_.paymentUrl = deployment_.paymentUrl;
    if (!deployment_.GAME_RELEASE && !deployment_.DEBUG_UPDATE) {
        startApplication();
        return;
    }
    const bool debugUpdate = !deployment_.GAME_RELEASE;
    launcher::LauncherSettings update{
        .server = debugUpdate ? deployment_.debugLauncherServer : deployment_.launcherServer,
        .GAME_BIT = deployment_.GAME_BIT,
        .DEBUG_UPDATE = debugUpdate};
    launcher_ = std::make_unique<launcher::Launcher>(std::move(update), [this] { startApplication(); });
}

Client::~Client() {
    // Screens use the application as they leave.
    director().removeAllScenes();
}

void Client::startApplication() {
    app_ = std::make_unique<MyApp>(makeScreenRegistry());
    app_->run();
}

}  // namespace game
