#pragma once

#include "engine/scene/Node.h"

namespace game {

class TeamPages;

/// The team screen's equipment tab: every member's four arm slots. A tap on a card opens her detail, where arms are
/// put on.
class ArmEditLayer : public engine::Node {
public:
    ArmEditLayer();

    void playCardMoveInAction();

private:
    TeamPages& pages_;
};

}  // namespace game
