/*
 * Declares a tab whose one state of its own is the kind of training, from which the cost getters
 * derive their results.
 */
#pragma once

#include "app/screens/growth/GrowthTab.h"

namespace game {

/// The training tab: a scroll and some gold give a card experience.
class TrainLayer : public GrowthTab {
public:
    TrainLayer();

protected:
    void onEnter() override;

private:
    enum class TrainType { NORMAL = 1, EXPERT };

    void showCardSelLayer();
    void onCardSelCallBack(Wid pkgWid);
    void selTrainType(TrainType type);
    void setCurStatus(const PlayerCard& card);
    void setConsumeNum();
    // Zero while no card is chosen.
    int getMoneyNum() const;
    int getReelNum() const;
    const char* getReelPath() const;

    void trainCard();
    void onTrainCardRes(int gain);
    void showAddExp(int gain);

    bool isExpert() const { return trainType_ == TrainType::EXPERT; }

    // Choosing another card leaves this as it is, so the player's last pick carries over.
    TrainType trainType_ = TrainType::NORMAL;
};

}  // namespace game
