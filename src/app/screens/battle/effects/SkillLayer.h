#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace game {

/// The cut-ins of one battle view. It is no node: what it shows is added to the view.
class SkillLayer {
public:
    explicit SkillLayer(engine::Node& parent);

    /// The attacker's portrait sweeps across. Nothing waits for it.
    void playPlayerAnime(int iconId);
    void playEnemyAnime(int iconId);
    void playPerfectAtk(int iconId, engine::Callback onEnd);

private:
    void sweep(int iconId, std::string_view image, std::string_view timeline);
    void addStars(std::string_view file, engine::Vec2 fromCenter);

    engine::Node& parent_;
    engine::Layout& hugeIconLayout_;
};

}  // namespace game
