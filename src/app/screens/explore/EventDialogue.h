#pragma once

#include <functional>

#include "app/data/explore/ExploreManager.h"
#include "engine/scene/Node.h"

namespace game {

/// The words before an event starts: one line, or an exchange with the boss.
class EventDialogue {
public:
    EventDialogue(engine::Node& scene, const ExploreManager& explore,
                  std::function<void(const ExploreEvent&)> onConfirm);

    void open(const ExploreEvent& event);

private:
    void roleInteract();
    void bossInteract();
    void bossAnswers();
    void roleReplies();
    void showButtons(bool visible);
    /// Drops what the step before was still going to do.
    void stopSteps();
    void roleBack();

    const ExploreManager& explore_;
    engine::Node& mask_;
    engine::Node& dialog_;
    engine::Sprite& role_;
    engine::Sprite& boss_;
    /// Where the portraits stand while they speak.
    engine::Vec2 roleHome_;
    engine::Vec2 bossHome_;
    /// As it was at the tap: the library may be reordered meanwhile.
    ExploreEvent event_;
};

}  // namespace game
