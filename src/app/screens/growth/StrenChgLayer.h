#pragma once

#include "app/screens/growth/GrowthTab.h"
#include "engine/scene/Armature.h"

namespace game {

/// The evolve tab: trainings fill ten evolve levels, and at levels 5, 8 and 10 an upgrade falls due.
class StrenChgLayer : public GrowthTab {
public:
    StrenChgLayer();

protected:
    void onEnter() override;

private:
    void showCardSelLayer();
    void onCardSelCallBack(Wid pkgWid);
    void showDetailAttr();

    void updateTrainUi(const PlayerCard& card);
    void updateChgLayer(const PlayerCard& card);
    void updateExpBar(const EvolveInfo& info);
    void showTrainExpLayer();
    void showChgLayer();
    void showTips(int number, std::string_view heading, std::string_view text);
    void loadPictures(int iconId);

    void onStrenExpAddReq();
    void onStrenEvolveReq();
    void onStrenChgRes();

    engine::Armature& addEffect(engine::Vec2 position);
    void playOpening(int level);
    void playStarAni(engine::Vec2 position);
    void playUpAni();
    void playUpgradeAni();
    void playParticalAni();
    void playAddExpAni(const EvolveInfo& info);

    /// Whether the request sent last was the upgrade rather than a training.
    bool isUpgrading_ = false;
    engine::Armature* starEffect_;
    engine::Armature* expEffect_;
    engine::Armature* finalEffect_;
    engine::Armature* particleEffect_;
    /// What is still to be shown of the card that was chosen when they began.
    engine::Ticket finalPictures_;
    engine::Ticket markOpening_;
};

}  // namespace game
