#pragma once

#include <cstdint>

#include "app/data/cards/PlayerCard.h"
#include "app/screens/arena/PvpPanel.h"

namespace game {

class SearchingLayer;

/// The current opponent beside the player's attack team, with the fights left. A fight starts from here.
class PvpSeekLayer : public PvpPanel {
public:
    PvpSeekLayer();

private:
    void onEnter() override;
    void onExit() override;
    void requestData() override;

    void drawAttackSide();
    void drawOpponent();
    void refreshFightCount();
    void readCountdown();
    void tick();

    void openPicker(Wid wid);
    void changeEnemy();
    void offerFights();
    void challenge();
    void startFight(int spy);

    int64_t recoverFightNumLeftSecond_ = 0;
    SearchingLayer* searchingLayer_ = nullptr;
};

}  // namespace game
