#pragma once

#include "app/data/forge/ForgeMgr.h"
#include "app/screens/forge/ForgePlate.h"
#include "app/screens/forge/ForgeShow.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace engine {
class Layout;
}

namespace game {

/// What the forge's two modes share: the list, the plate and the show.
struct ForgeBench {
    ForgeBench(engine::Node& scene, engine::Layout& layout, ForgeMgr& forge);

    bool isIdle() const { return !processing && plate.isEmpty(); }
    /// Adds a list item whose "item" pops in after those before it, and returns that.
    engine::Sprite& addListItem(std::string_view layoutPath, float scale, engine::Callback onTap);
    /// Ends an operation that no success answered.
    void fail(ForgeAniState state, double delay, std::string_view toast);

    engine::Layout& layout;
    ForgeMgr& forge;
    engine::ListView& list;
    ForgePlate plate;
    ForgeShow show;
    /// From a request until the scene is idle again; it blocks the plate, the list and the buttons.
    bool processing = false;
};

std::unique_ptr<engine::Sprite> makeStuffIcon(int type);
/// The large icon in its quality frame.
std::unique_ptr<engine::Sprite> makeArmIcon(const Arm& arm, float scale);

}  // namespace game
