#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace game {

/// Equal to the `type` of the map node.
enum class WarnType { BOSS = 1, HOLE = 2 };

/// The alarm that lies over the map before a special fight. It takes no touches, and is empty for any other type.
class LevelWarnLayer : public engine::Layer {
public:
    explicit LevelWarnLayer(WarnType type);

private:
    void showBossWarn();
    void showHoleWarn();
    /// Starts the sound, the mask, the frame and the banners, and gives the frame.
    engine::Node& raiseAlarm(const std::string& mask, const std::string& frame, const std::string& banner);
};

}  // namespace game
