#pragma once

#include "app/screens/growth/GrowthTab.h"

namespace game {

/// The breakthrough tab: three slots, each of which takes a card and gold and raises one attribute.
class AssistFightLayer : public GrowthTab {
public:
    AssistFightLayer();

protected:
    void onEnter() override;

private:
    void showCardSelLayer();
    void onCardSelCallBack(Wid pkgWid);
    void onSlotTapped(int slot);

    void setSkillInfo(const db::CardDef& kind);
    void setCurStatus(const PlayerCard& card);
    void setSelectedEffect(int slot);

    void activeVerify();
    void onActivateRes();

    /// From 1.
    int lastSelected_ = 1;
};

}  // namespace game
