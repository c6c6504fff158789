#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// The seven slots of the section list that show what a section may drop.
class DropPreview {
public:
    explicit DropPreview(engine::Node& panel);

    /// Fades the section's drops in, one after another.
    void setDropCardInfo(int sectionId);
    void hide();

private:
    std::vector<engine::Node*> slots_;
};

}  // namespace game
