#pragma once

#include "app/shell/GameScene.h"

namespace game {

/// The activity web page in its frame. Only iOS has a view for the page.
class ActivityScene : public GameScene {
public:
    ActivityScene();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addEffect();
    void addBackKeyPadEvent();
};

}  // namespace game
