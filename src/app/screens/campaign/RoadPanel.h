#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"

namespace db {
struct TollgateDef;
}

namespace game {

/// The choice of roads at a fork of the section map.
class RoadPanel {
public:
    /// `onChoice` gets the node that the road leads to, or 0 for the random road.
    RoadPanel(engine::Node& panel, int team, std::function<void(int)> onChoice);

    /// False, and nothing is shown, for a node that offers no choice.
    bool open(const db::TollgateDef& node);

private:
    struct BranchRoad {
        std::string_view title;
        std::string_view desc;
        int id = 0;
        /// The road's number in its node's row, from 1, which is not its button's; 0 for the random road.
        int branch = 0;
    };

    static std::vector<BranchRoad> titledRoads(const db::TollgateDef& node);
    void setBranchRoadButtonInfo(engine::Button& button, const BranchRoad& road, bool isOpen);

    engine::Node& panel_;
    int team_;
    std::function<void(int)> onChoice_;
};

}  // namespace game
