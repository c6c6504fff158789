#pragma once

#include <optional>
#include <vector>

#include "app/data/battle/FightReplay.h"
#include "app/data/battle/ResultInfo.h"
#include "app/screens/battle/cards/MonsterLayer.h"
#include "app/screens/battle/cards/PlayerLayer.h"
#include "app/screens/battle/effects/EffectPlayer.h"
#include "app/screens/battle/effects/Searchlight.h"
#include "app/screens/battle/effects/SkillLayer.h"
#include "app/shell/GameScene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/StateMachine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace engine {
class Layout;
}

namespace game {

/// What the campaign's and the arena's battles share: the field, the entrances, the scouting and the replay.
/// Each adds its exchange with the server, its way into the chase and its ending.
class BattleView : public GameScene, private ReplayStage {
protected:
    enum class State {
        none,
        STATE_START,
        STATE_SCOUT,
        STATE_PLOT,
        STATE_PHY,
        STATE_PHYAGAIN,
        STATE_CATCHSELECT,
        STATE_CATCH,
        STATE_FINISH,
    };
    enum class Trigger { start, scout, plot, phy, phyagain, catchselect, catch_, finish };
    using Fsm = engine::StateMachine<State, Trigger>;

    struct Style {
        Searchlight::Pace searchlight;
        /// The spy banner comes with a sound and waits unseen, instead of showing silently from the start.
        bool announcesSpyBanner;
        /// Fired when both sides outlast the second melee phase.
        Trigger afterMelee;
    };

    /// `chase` holds the transitions from the second melee phase into the chase.
    BattleView(const Style& style, int backgroundId, int spy, std::vector<Fsm::Transition> chase);

    void onEnter() override;
    void onExit() override;

    /// The scouting is over. It must lead to `showDefCards`, or to the end of the battle.
    virtual void chooseFormation() = 0;
    /// The replay is over.
    virtual void finish() = 0;

    void fire(Trigger trigger) { fsm_.fire(trigger); }
    /// The cards enter with the HP that they have.
    void initAtkPlayer(const CardList& team);
    /// The card enters at full HP. Null when the row is full.
    MonsterLayer* addEnemy(std::string_view layoutPath, const std::shared_ptr<MonsterCard>& card);
    /// Small teams have no formation to choose.
    bool hasFormations() const;

    /// Brings the enemy row on, and starts the replay.
    void showDefCards();
    void fileActions(const FightActions& fight);
    /// The charge, through which the night turns to day.
    void chargeIntoDawn(engine::Callback onDawn);
    void startChasePhase() { replay_.startAttack(FightPhase::CATCH); }
    void showResult(const ResultInfo& resultInfo);

private:
    Fsm makeFsm(std::vector<Fsm::Transition> chase);
    BaseRoleLayer::Seat seatOf(int firstSlot, size_t index);
    void listenTo(BaseRoleLayer& view);
    BaseRoleLayer& viewAt(FightSide side, int idx) const;
    std::vector<BaseRoleLayer::Target> targetsOf(const Hurt& action) const;

    void showPlayerCards();
    void searchEnemy();
    void playSearchAni();
    void addPlayerSpyBuff();
    void showPhyLayout();

    int cardCount(FightSide side) const override;
    bool isDead(FightSide side, int idx) const override { return viewAt(side, idx).isDead(); }
    void playStratagem(const Hurt& action, double delay) override;
    void playAttack(const Hurt& action, FightPhase phase) override;
    void foresee(const Hurt& action) override;
    void onPhaseEnd(FightPhase phase, bool gameOver) override;

    Style style_;
    int spy_;
    SkillLayer skillLayer_{*this};
    EffectPlayer effectPlayer_{*this};
    FightReplay replay_{*this};
    engine::Node& heiyeBg_;
    engine::Node& baitianBg_;
    engine::Layout& mainLayout_;
    engine::Layout& meleeBanner_;
    std::vector<PlayerLayer*> playerLayers_;
    std::vector<MonsterLayer*> monsterCards_;
    Fsm fsm_;
};

}  // namespace game
