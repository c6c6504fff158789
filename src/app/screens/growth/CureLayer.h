#pragma once

#include <vector>

#include "app/data/cards/CardManager.h"
#include "app/shell/AnimatedLayer.h"
#include "app/shell/widgets/SecondTicker.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Node.h"

namespace game {

/// The healing screen: wounded cards recover in six slots, which count from 1.
class CureLayer : public AnimatedLayer {
public:
    CureLayer();

protected:
    void onEnter() override;
    void onExit() override;
    void onEnterActionEnded() override;

private:
    engine::Node& slotView(int slot) { return *slots_[slot - 1]; }
    /// Null for a slot that is not busy.
    CardPtr patientIn(int slot) const;
    void recastCurePanel();
    void showState(int slot, std::string_view state);
    void setGoingState(int slot, const PlayerCard& card);
    void setEmptyState(int slot) { showState(slot, "EmptyState"); }
    void setCloseState(int slot) { showState(slot, "CloseState"); }
    void setQuickCureNum();
    /// The countdowns, frame by frame, as the card manager counts them; it heals the cards itself.
    void updateCureTime();

    /// False when it ends in a toast.
    bool cureSlotResponse(int slot);
    void fastCure(int slot);
    void addCureSlot();

    CardManager& cards_;
    std::vector<engine::Node*> slots_;
    SecondTicker countdown_;
    engine::Subscription backKey_;
};

}  // namespace game
