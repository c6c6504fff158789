#pragma once

#include <array>
#include <vector>

#include "app/data/growth/GrowthRules.h"
#include "app/screens/growth/GrowthTab.h"
#include "engine/ui/ScrollView.h"

namespace game {

/// The strengthen tab: up to twenty cards are used up to raise one card's force, intellect and defence.
class StrenCardLayer : public GrowthTab {
public:
    StrenCardLayer();

    /// Forgets the target and the materials.
    void reset();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addStrenCardResponse();
    void openTargetPicker();
    void targetSelCallBack(Wid wid);
    void setAddResourceEnabled(bool enabled);

    void addResCardResponse();
    void addStuffCallBack(const std::vector<Wid>& stuffWids);
    void createStuffCards(const std::vector<Wid>& stuffWids);
    void removeStuff(Wid wid);
    void clearAllStuff();
    void resetScrollView();
    void refreshAddStuffBtnPos();
    engine::Node& cardSlot(size_t index);
    /// The materials that are still owned, in slot order.
    CardList stuffCards() const;

    void updateStrenCardInfo();
    void clearStrenWidgetData();

    void strenCardResponse();
    void strenRes();
    void lowerMask();

    void playClearStuffEffect();
    void launchFlight(size_t index, bool isLast);
    void doUpdateAfterEffectFini();
    /// Also cuts a running effect short.
    void emptyRowAndOpenGate();

    engine::ScrollView& row_;
    engine::Node& flights_;
    std::vector<Wid> stuffWids_;
    /// The gate: whether a request may go out and the materials may change.
    bool isStrenAable_ = true;
    bool isEffectPlaying_ = false;
    /// Keeps every touch away while a request is out.
    engine::Weak<engine::Node> guideMask_;
};

}  // namespace game
