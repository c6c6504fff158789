/*
 * Loads the effects that the skill table names into an EffectPlayer and counts the Armature nodes
 * it puts on a layer made for the test. A strike plays the attacker's effect and then the
 * defender's, and both tests judge the outcome by that count alone.
 */
#include "app/screens/battle/effects/EffectPlayer.h"

#include "app/screens/battle/BattleTest.h"
#include "app/shell/GameScene.h"
#include "db/BattleTables.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

class SkillEffects : public BattleTest {
protected:
    // Must stay declared before player, whose initializer takes it.
    Node& stage = runningScene().add<Layer>();
    EffectPlayer player{stage};

    auto effectsShown() const {
        return std::ranges::count_if(stage.children(),
                                     [](const auto& child) { return dynamic_cast<const Armature*>(&*child); });
    }
    // The sweep must still be on the stage when the impact joins it 1.25 seconds later, or the
    // caller would not count two.
    void strike(const db::EffectDef& effect, FightSide side) {
        player.playSkillAtkEffet(effect, side, false);
        play("wait 1.25");
        player.playSkillDefEffect(effect, opponentOf(side), 1, false, AttackType::NORMAL);
    }
};

// An absent file is no error in a fight, so no journey would notice one.
TEST_F(SkillEffects, EveryBlowShowsASweepAndAnImpactThatThenGo) {
    std::set<int> effectIds;
    for (const db::SkillDef& skill : db::skillDef) effectIds.insert(skill.effectid);
    player.loadSkillEffect({effectIds.begin(), effectIds.end()});
    for (const int id : effectIds) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(player.isLoadEffect(getEffectPathById(id, "attack")));
        const db::EffectDef& effect = *db::effectDef.find(id);
        // Effects with a plottime are checked for loading only.
        if (effect.plottime > 0) continue;
        for (const FightSide side : {FightSide::PLAYER_SIDE, FightSide::MONSTER_SIDE}) {
            strike(effect, side);
            EXPECT_EQ(effectsShown(), 2);
            play("wait 2");
            EXPECT_EQ(effectsShown(), 0);
        }
    }
}

TEST_F(SkillEffects, AnEffectWithoutFilesShowsNothing) {
    db::EffectDef effect = *db::effectDef.find(10001);
    // All but the id stays as in row 10001.
    effect.id = 77;
    player.loadSkillEffect({effect.id});
    strike(effect, FightSide::PLAYER_SIDE);
    EXPECT_EQ(effectsShown(), 0);
}

}  // namespace
}  // namespace game
