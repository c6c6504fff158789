#pragma once

#include "app/screens/hub/VolumeControl.h"
#include "engine/scene/Layer.h"

namespace game {

/// The settings dialog. Building it applies the stored volumes; its owner shows it, and a tap outside hides it.
class GameSettingLayer : public engine::Layer {
public:
    GameSettingLayer();

    void saveSetting();

private:
    void showPlayer();

    engine::Node& layout_;
    VolumeControl music_;
    VolumeControl sound_;
};

}  // namespace game
