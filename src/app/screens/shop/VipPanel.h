#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

/// The picture of a VIP level, from 0.
std::string vipBadge(int level);

/// The mall's VIP block and the pages of privileges that it opens. A member of the screen that holds their widgets.
class VipPanel {
public:
    explicit VipPanel(engine::Node& layout);
    VipPanel(const VipPanel&) = delete;
    VipPanel& operator=(const VipPanel&) = delete;

    /// Draws the player's level and her way to the next.
    void setVipInfo();

private:
    void showPrivileges(bool shown);
    void showVipDetailLayer();

    engine::Node& layout_;
    bool hasPages_ = false;
};

}  // namespace game
