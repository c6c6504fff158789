#pragma once

#include <optional>

#include "engine/base/EventSource.h"

namespace game {

/// Manages no layers: it holds the hub state, which tells the toolbar what tab to light, across scenes and logins.
class LayerManager : public engine::EventSource {
public:
    /// MAIN to MANOR are also the tags of the toolbar's tabs.
    enum class STATE { CLEAR, MAIN, TEAM, CURE, STREN, TASK, SHOP, MANOR };
    static constexpr engine::Event<STATE> EVENT{"FRAME_CHG"};

    void setState(STATE state) {
        if (state == curState_) return;
        curState_ = state;
        dispatchEvent(EVENT, state);
    }
    std::optional<STATE> getLayerState() const { return curState_; }

private:
    std::optional<STATE> curState_;
};

using HubState = LayerManager::STATE;

}  // namespace game
