#pragma once

#include <string_view>

#include "app/data/login/LoginFlow.h"
#include "app/shell/GameScene.h"

namespace engine {
class Layout;
}

namespace game {

/// The title screen: the choice of a world, the login button and the progress of the loading.
class LoginScene : public GameScene {
public:
    LoginScene();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void listenToFlow();
    void startMusic();
    void listWorlds();
    void showCurrentWorld();
    void openWorldList();
    void pickWorld(int worldId);
    void showProgress(std::string_view text);
    void enterWorld();
    void toggleExitQuestion();

    LoginFlow flow_;
    engine::Layout& layout_;
};

}  // namespace game
