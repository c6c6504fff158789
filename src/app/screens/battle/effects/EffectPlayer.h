#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/battle/Hurt.h"
#include "engine/scene/Armature.h"

namespace game {

/// The animation file of an effect; the kind is "attack" or "hit".
std::string getEffectPathById(int effectId, std::string_view kind);

/// Loads, plays and unloads the skill effects of one battle view. Effects are drawn for the player's side and turned
/// for the other. One whose file is absent shows nothing.
class EffectPlayer {
public:
    explicit EffectPlayer(engine::Node& parent) : parent_(parent) {}

    void loadSkillEffect(const std::vector<int>& effectIds);
    /// The perfect attack's files stay loaded.
    void removeAllEffect();
    bool isLoadEffect(const std::string& path) const { return loaded_.contains(path); }

    /// The sweep of a melee attack, which follows the attacker's portrait.
    void playSkillAtkEffet(const db::EffectDef& effect, FightSide side, bool cut);
    /// The impact on the card in a slot; `side` is that card's.
    void playSkillDefEffect(const db::EffectDef& effect, FightSide side, int slot, bool cut, AttackType type);
    void playPlotEffect(const db::EffectDef& effect, FightSide side);

private:
    struct Clip {
        int effectId;
        std::string_view kind;
        std::string movement;
        float scale;
        int rotation = 0;
    };

    static Clip cutClip(std::string_view kind, float scale, int rotation);
    static Clip attackClip(const db::EffectDef& effect, FightSide side, bool cut);
    static Clip hitClip(const db::EffectDef& effect, FightSide side, bool cut);
    engine::Armature* play(const Clip& clip, engine::Vec2 place);

    engine::Node& parent_;
    std::set<std::string> loaded_;
};

}  // namespace game
