#include "app/Client.h"

#include "app/screens/Screens.h"
#include "app/shell/MyApp.h"
#include "config/Config.h"
#include "engine/base/Log.h"

namespace game {

Client::Client(DeploymentSettings settings, std::unique_ptr<Engine> engine)
    : deployment_(std::move(settings)), engine_(std::move(engine)) {
    logLine("channel {}, {}", GAME_CHANNEL, deployment_.GAME_BIT);
    startApplication();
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
