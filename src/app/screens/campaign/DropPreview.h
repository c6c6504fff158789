#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

using namespace engine;

/// The seven slots of the section list that show what a section may drop.
class DropPreview {
public:
    explicit DropPreview(Node& panel);

    /// Fades the section's drops in, one after another.
    void setDropCardInfo(int sectionId);
    void hide();

private:
    std::vector<Node*> slots_;
};

}  // namespace game
