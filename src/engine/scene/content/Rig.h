#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/content/ArmatureData.h"
#include "engine/scene/content/Puppet.h"

namespace engine {

/// The nodes of one list of bones. They start hidden. The list and the skeleton must outlive the rig.
class Rig {
public:
    Rig(const std::vector<ArmatureData::Bone>& bones, Node& skeleton);

    /// Hides the bones and puts them back as they rest.
    void reset();
    /// Shows every bone's own motion.
    void pose(double time, double clock);
    void poseBone(size_t index, const Motion& motion, double time, double clock);
    Node& replaceDisplay(size_t index, std::unique_ptr<Node> display);

private:
    struct Joint {
        const ArmatureData::Bone& bone;
        Puppet puppet;
        Weak<Node> display;
    };

    std::vector<Joint> joints_;
};

}  // namespace engine
