#pragma once

#include <array>

#include "app/data/growth/GrowthRules.h"
#include "app/screens/growth/GrowthTab.h"
#include "engine/scene/Armature.h"

namespace game {

/// The stunt tab: each learning draws a card's stunts anew, except those that the player has locked.
class StuntTrainLayer : public GrowthTab {
public:
    StuntTrainLayer();

protected:
    void onEnter() override;

private:
    enum class Drawing { AtOnce, Animated };

    void showCardSelLayer();
    void onCardSelCallBack(Wid pkgWid);

    void recastCardAbilityIcons(const PlayerCard& card, Drawing drawing);
    void showIcon(engine::Sprite& icon, Drawing drawing);
    void removeIcon(engine::Sprite& icon, Drawing drawing);
    void setConsumeData(const StuntPrice& price);
    void showStuntDetail(int place);

    void onLearnButton();
    void startTrain();
    void addLock(Wid wid, int stuntId);
    void releaseLock(Wid wid, int stuntId);
    void onCardStuntRes(Wid wid);

    /// The stunt that each place explains: the one drawn there, or else the basic form.
    std::array<int, kStuntPlaces> shownStunts_{};
    engine::Armature* appearEffect_;
    engine::Armature* vanishEffect_;
};

}  // namespace game
