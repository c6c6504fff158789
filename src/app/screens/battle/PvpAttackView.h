#pragma once

#include "app/data/battle/ArenaFight.h"
#include "app/screens/battle/BattleView.h"

namespace game {

/// The battle against another player's defence team. It always goes on into the chase, and has no award.
class PvpAttackView : public BattleView {
public:
    explicit PvpAttackView(int spy);

private:
    void onEnter() override;
    void chooseFormation() override;
    void finish() override { showResult(fight_.result()); }

    void showChooseLayout();
    void onFight(const FightActions& actions);
    void initDefPlayer();
    void startNightCatch();

    ArenaFight fight_;
};

}  // namespace game
