#include "app/Client.h"

#include "app/screens/Screens.h"
#include "app/shell/GameScene.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "update/launcher/Launcher.h"

namespace game {

using namespace engine;

namespace {

// Without the saved account the next start logs in as a new player, which the player must hear of.
constexpr std::string_view kNoSpaceText =
    "裝置儲存空間已滿，遊戲無法保存帳號與設定。請清出空間，以免下次啟動時登入新帳號。";
constexpr std::string_view kNotWritableText =
    "遊戲資料夾無法寫入，帳號與設定無法保存。請檢查儲存權限，以免下次啟動時登入新帳號。";
/// How often a failure waits for a screen of the game to show it on.
constexpr double kTellRetryInterval = 0.5;
/// Over every dialog, under the hold-on layer.
constexpr int kSaveFailureZ = 998;

}  // namespace

Client::Client(DeploymentSettings settings, std::unique_ptr<Engine> engine)
    : deployment_(std::move(settings)), engine_(std::move(engine)) {
    logLine("channel {}, {}", GAME_CHANNEL, deployment_.GAME_BIT);
    saveFailures_ = engine::settings().onSaveFailure([this](SaveFailure failure) { tellSaveFailure(failure); });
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

void Client::tellSaveFailure(SaveFailure failure) {
    if (hasToldSaveFailure_ || untoldSaveFailure_.isActive()) return;
    const auto tell = [this, failure] {
        auto* scene = dynamic_cast<GameScene*>(director().runningScene());
        if (!scene) return;
        untoldSaveFailure_.cancel();
        hasToldSaveFailure_ = true;
        auto& box = scene->addAt<ConfirmBoxLayer>(kSaveFailureZ);
        box.setName("SaveFailureBox");
        box.showConfirmMessageBox(failure == SaveFailure::NoSpace ? kNoSpaceText : kNotWritableText, [] {});
    };
    untoldSaveFailure_ = scheduler().every(kTellRetryInterval, tell);
}

void Client::startApplication() {
    app_ = std::make_unique<MyApp>(makeScreenRegistry());
    app_->run();
}

}  // namespace game
