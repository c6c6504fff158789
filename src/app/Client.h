#pragma once

#include <memory>

#include "config/Deployment.h"
#include "engine/host/Engine.h"
#include "engine/host/StandInBridge.h"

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

    Deployment deployment_;
    std::unique_ptr<engine::Engine> engine_;
    engine::StandInBridge bridge_;
    std::unique_ptr<launcher::Launcher> launcher_;
    std::unique_ptr<MyApp> app_;
};

}  // namespace game
