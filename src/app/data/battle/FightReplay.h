#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "app/data/battle/FightActions.h"
#include "app/data/battle/Hurt.h"

namespace cs {
class FightInfo;
class Hurt;
}  // namespace cs

namespace game {

/// The row of a skill at a level, or null.
const db::SkillDef* getSkillInfo(int skillId, int level);

/// Where a replay is shown.
class ReplayStage {
public:
    virtual int cardCount(FightSide side) const = 0;
    virtual bool isDead(FightSide side, int idx) const = 0;

    /// Starts a stratagem after the delay, in seconds. Its end must be reported with `onPlotHitEnd`.
    virtual void playStratagem(const Hurt& action, double delay) = 0;
    /// Starts a melee or chase attack. Its end must be reported with `onPhyHitEnd`.
    virtual void playAttack(const Hurt& action, FightPhase phase) = 0;
    /// A melee or chase attack that is to come soon: what it shows can be made ready beforehand.
    virtual void foresee(const Hurt& action) = 0;
    /// The phase has no action left. The game is over when a side has no living card.
    virtual void onPhaseEnd(FightPhase phase, bool gameOver) = 0;

protected:
    ~ReplayStage() = default;
};

/// The order in which a fight's actions are shown. It decides no damage and no outcome.
class FightReplay {
public:
    explicit FightReplay(ReplayStage& stage) : stage_(stage) {}

    /// Files an answer's actions by phase, and gives the ids of the effects that they need.
    /// Both sides must be on the stage: an action or a target that names something unknown is logged and left out.
    std::vector<int> file(const cs::FightInfo& fight);
    std::vector<int> file(const FightActions& actions) { return file(*actions.info); }

    /// Starts the next pass of stratagems: an unbroken run of one side's, which overlap.
    void startPlot();
    void onPlotHitEnd();

    /// Starts the next action of a melee or chase phase.
    void startAttack(FightPhase phase);
    void onPhyHitEnd(FightPhase phase);

private:
    std::optional<Hurt> read(const cs::Hurt& record) const;
    bool hasCard(FightSide side, int idx) const;
    bool hasFallen(FightSide side) const;
    void endPhase(FightPhase phase);
    /// Foresees the attacks that follow the first `skipped` of the phase, then those of the phases after it.
    void foresee(FightPhase phase, size_t skipped);

    ReplayStage& stage_;
    std::map<FightPhase, std::deque<Hurt>> attackResult_;
    int runningStratagems_ = 0;
};

}  // namespace game
