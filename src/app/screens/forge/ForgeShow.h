#pragma once

#include "engine/base/Scheduler.h"
#include "engine/base/Weak.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace game {

enum class ForgeAniState { FORGEARM, FUSEARM, FORGESUCC, FORGEFAIL, FUSEFAIL, FUSESUCC, RECASTARM, RECASTFAIL, GETARM };

/// The furnace's doors, its turning ring and the show that covers the wait for the server.
class ForgeShow {
public:
    ForgeShow(engine::Node& scene, engine::Layout& layout);

    void setState(ForgeAniState state);
    /// Closes the doors by `state`, calls `onClosed` behind them, and `judge` when the show has run its time.
    void run(ForgeAniState state, engine::Callback onClosed, engine::Callback judge);
    /// Sets `state`; after `delay` the ring slows down and `then` runs.
    void end(ForgeAniState state, double delay, engine::Callback then = {});
    void slowDown();

private:
    void speedUp();
    void moveDoors(float inset, double time);
    void slideButtons(float inset, double time);
    void showDecor(bool visible);

    engine::Node& scene_;
    engine::Layout& layout_;
    engine::Armature* forging_;
    engine::Armature* start_;
    engine::Weak<engine::Node> particles_;
};

}  // namespace game
