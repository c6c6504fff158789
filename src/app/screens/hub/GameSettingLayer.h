#pragma once

#include "app/screens/hub/VolumeControl.h"
#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// The settings dialog. Building it applies the stored volumes; its owner shows it, and a tap outside hides it.
class GameSettingLayer : public Layer {
public:
    GameSettingLayer();

    void saveSetting();

private:
    void showPlayer();

    Node& layout_;
    VolumeControl music_;
    VolumeControl sound_;
};

}  // namespace game
