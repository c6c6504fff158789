#pragma once

#include <string_view>

#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

/// The cut-ins of one battle view. It is no node: what it shows is added to the view.
class SkillLayer {
public:
    explicit SkillLayer(Node& parent);

    /// The attacker's portrait sweeps across. Nothing waits for it.
    void playPlayerAnime(int iconId);
    void playEnemyAnime(int iconId);
    void playPerfectAtk(int iconId, Callback onEnd);

private:
    void sweep(int iconId, std::string_view image, std::string_view timeline);
    void addStars(std::string_view file, Vec2 fromCenter);

    Node& parent_;
    Layout& hugeIconLayout_;
};

}  // namespace game
