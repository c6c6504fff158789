#pragma once

#include <memory>

#include "config/Deployment.h"
#include "engine/host/Engine.h"
#include "engine/host/StandInBridge.h"
#include "engine/io/Settings.h"

namespace launcher {
class Launcher;
}

namespace game {

class MyApp;

/// One run of the game, from its settings to its first scene. Whoever makes it drives the engine's frames.
class Client {
public:
    Client(DeploymentSettings settings, std::unique_ptr<engine::Engine> engine);
    ~Client();

    engine::Engine& engine() { return *engine_; }
    engine::StandInBridge& bridge() { return bridge_; }

private:
    void startApplication();
    /// Tells the player, once a screen of the game can show it, that nothing can be saved, and why.
    void tellSaveFailure(engine::SaveFailure failure);

    Deployment deployment_;
    std::unique_ptr<engine::Engine> engine_;
    engine::StandInBridge bridge_;
    std::unique_ptr<launcher::Launcher> launcher_;
    std::unique_ptr<MyApp> app_;
    engine::Subscription saveFailures_;
    engine::Subscription untoldSaveFailure_;
    bool hasToldSaveFailure_ = false;
};

}  // namespace game
