/*
 * Sorts a fight's recorded actions into one queue per phase and plays them on a `ReplayStage`.
 * `file` must come first; then `startPlot` or `startAttack` hands actions to the stage, and each
 * reported end removes one from the front and starts what follows. An action stays in its queue
 * while it is played. When a queue is empty the stage is told that the phase is over, and it is
 * for the stage's side to start the next phase.
 */
#include "app/data/battle/FightReplay.h"

#include <algorithm>

#include "db/BattleTables.h"
#include "engine/base/Log.h"
#include "proto/battle.pb.h"

namespace game {
namespace {

constexpr int kStratagemGapMs = 300;
constexpr int kMaxSkillId = 1'000'000;
/// How many attacks ahead the stage is told of. An attack's portrait, decoded ahead for its cut-in, is some 2 MB; a
/// fight has up to twelve, of which the two next are enough to keep the decoding ahead of the attacks.
constexpr size_t kForesight = 2;

FightSide sideOf(int value) {
    return value == cs::Hurt::PLAYER_SIDE ? FightSide::PLAYER_SIDE : FightSide::MONSTER_SIDE;
}

}  // namespace

const db::SkillDef* getSkillInfo(int skillId, int level) {
    // Both come from the server, and the key must not overflow.
    if (std::min(skillId, level) < 0 || std::max(skillId, level) > kMaxSkillId) return nullptr;
    return db::skillDef.find(db::skillKey(skillId, level));
}

std::vector<int> FightReplay::file(const cs::FightInfo& fight) {
    std::vector<int> effectIds;
    for (const cs::Hurt& record : fight.hurt()) {
        std::optional<Hurt> action = read(record);
        if (!action) {
            engine::logLine("Skipping a fight action: {}", record.ShortDebugString());
            continue;
        }
        effectIds.push_back(action->effect->id);
        // CATCH2 is folded into CATCH, so min(6, 5) files it under 5. Both share one queue in the
        // order they came, and a chase has to be started as CATCH.
        const FightPhase phase = std::min(static_cast<FightPhase>(record.phase()), FightPhase::CATCH);
        attackResult_[phase].push_back(std::move(*action));
    }
    // Done before any phase starts, so the first attacks can be made ready while the stratagems
    // play. Stratagems themselves are never foreseen, as PLOT lies below PHY.
    foresee(FightPhase::PHY, 0);
    return effectIds;
}

std::optional<Hurt> FightReplay::read(const cs::Hurt& record) const {
    const FightSide side = sideOf(record.attkside());
    const db::SkillDef* skill = getSkillInfo(record.skillid(), record.skilllvl());
    const db::EffectDef* effect = skill ? db::effectDef.find(skill->effectid) : nullptr;
    // The phase is checked here because `file` casts it to `FightPhase` without a further look.
    if (!effect || !cs::Hurt::FightPhase_IsValid(record.phase()) || !hasCard(side, record.attkidx())) return {};

    Hurt action{side, record.attkidx(), skill, effect, {}, false};
    for (const cs::HurtTarget& entry : record.list()) {
        const auto type = static_cast<AttackType>(entry.attktype());
        // Only a buff names its own side; every other type lands on the attacker's opponent.
        const FightSide targetSide = type == AttackType::BUFF ? sideOf(entry.side()) : opponentOf(side);
        action.isCut |= type == AttackType::CUT;
        if (hasCard(targetSide, entry.idx())) {
            action.targets.push_back({type, targetSide, entry.idx(), entry.hp(), entry.buffid()});
        } else {
            engine::logLine("Skipping a fight target: {}", entry.ShortDebugString());
        }
    }
    return action;
}

void FightReplay::startPlot() {
    const std::deque<Hurt>& actions = attackResult_[FightPhase::PLOT];
    if (actions.empty()) return endPhase(FightPhase::PLOT);

    // The delays add up from the start of the pass. With plot times of 1000 and 800 ms, the first
    // stratagem waits 0.3 s and the second 0.3 + 1.0 + 0.3 = 1.6 s.
    int clockMs = kStratagemGapMs;
    for (const Hurt& action : actions) {
        if (action.side != actions.front().side) break;
        ++runningStratagems_;
        // The stage must not report the end from within this call, since that would remove an
        // action from the queue being walked.
        stage_.playStratagem(action, clockMs / 1000.0);
        clockMs += action.effect->plottime + kStratagemGapMs;
    }
}

void FightReplay::onPlotHitEnd() {
    attackResult_[FightPhase::PLOT].pop_front();
    // The next pass waits for the whole run. With two player stratagems and then a monster's, the
    // first end leaves one running, and the second starts the monster's.
    if (--runningStratagems_ == 0) startPlot();
}

void FightReplay::startAttack(FightPhase phase) {
    const std::deque<Hurt>& actions = attackResult_[phase];
    if (actions.empty()) return endPhase(phase);
    stage_.playAttack(actions.front(), phase);
    foresee(phase, 1);
}

void FightReplay::foresee(FightPhase phase, size_t skipped) {
    size_t left = kForesight;
    // `skipped` applies to the first queue reached only. That is the right one because
    // `startAttack` has already created the phase's entry, even if empty. With one PHY attack
    // playing and three in PHYAGAIN, the first two of PHYAGAIN are foreseen.
    for (auto it = attackResult_.lower_bound(phase); it != attackResult_.end() && left > 0; ++it, skipped = 0) {
        const std::deque<Hurt>& actions = it->second;
        for (size_t i = skipped; i < actions.size() && left > 0; ++i, --left) stage_.foresee(actions[i]);
    }
}

void FightReplay::onPhyHitEnd(FightPhase phase) {
    attackResult_[phase].pop_front();
    startAttack(phase);
}

bool FightReplay::hasCard(FightSide side, int idx) const {
    return idx >= 0 && idx < stage_.cardCount(side);
}

bool FightReplay::hasFallen(FightSide side) const {
    // A side without cards counts as fallen.
    for (int idx = 0; idx < stage_.cardCount(side); ++idx) {
        if (!stage_.isDead(side, idx)) return false;
    }
    return true;
}

void FightReplay::endPhase(FightPhase phase) {
    stage_.onPhaseEnd(phase, hasFallen(FightSide::PLAYER_SIDE) || hasFallen(FightSide::MONSTER_SIDE));
}

}  // namespace game
