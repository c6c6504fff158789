/*
 * Declares the campaign's battle screen, which fills in the hooks of BattleView and sends its
 * requests for line-up, fast fight and award through one CampaignFight, while its handlers take
 * the outcome as FightActions or ResultInfo.
 */
#pragma once

#include "app/data/battle/CampaignFight.h"
#include "app/screens/battle/BattleView.h"
#include "engine/ui/Layout.h"

namespace engine {
class Layout;
}

namespace game {

/// The battle at a node of a section's map.
class AttackView : public BattleView {
public:
    AttackView(int sectionId, int tollgateId, int spy, int teamIdx, bool isElite);

private:
    void onEnter() override;
    void chooseFormation() override;
    // Ends the replay by asking for the award, where PvpAttackView shows its result directly.
    void finish() override { fight_.requestAward(); }

    bool isBoss() const;
    bool allowsFastFight() const;
    void selectedLineUp(int formation) { fight_.requestLineUp(formation); }
    void fastFight() { fight_.requestFastFight(); }
    void onFight(const FightActions& actions);

    void offerChase();
    void closeChaseChoice();
    void giveUpChase();
    void startChase();
    void onChase(const FightActions& actions);
    void onAward(const ResultInfo& resultInfo);

    int sectionid_;
    int levelid_;
    bool isElite_;
    CampaignFight fight_;
    engine::Layout* chasePanel_ = nullptr;
};

}  // namespace game
