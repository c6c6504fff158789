/*
 * Loads effect animations for a battle view and plays them with the movement, scale and rotation
 * that suit the side. Each skill effect is first described as a Clip, which play() turns into an
 * armature on the parent. The set of loaded paths decides what may be shown, so loadSkillEffect()
 * has to run before an effect is played. The cut effect is the exception: it is loaded on every
 * such call and stays outside the set's bookkeeping.
 */
#include "app/screens/battle/effects/EffectPlayer.h"

#include "app/screens/battle/cards/SlotPlaces.h"
#include "app/screens/battle/effects/Scenery.h"
#include "app/shell/GameArmature.h"
#include "config/Assets.h"
#include "db/BattleTables.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/io/Files.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kAttack = "attack";
constexpr std::string_view kHit = "hit";
constexpr int kCutEffect = 10005;
constexpr int kEffectZ = 5;
constexpr int kVariations = 3;
constexpr double kAttackEffectDelay = 1.2;
constexpr float kSmallHitScale = 2;
constexpr int kHalfTurn = 180;
constexpr int kHitSpread = 60;

/// Effects are drawn for a screen 960 high and grow with a taller one.
float effectScale() {
    // A height of 960 gives a scale of 4, and 1920 gives 8.
    return screenSize().height / 960 * 4;
}

int turnFor(FightSide side) {
    return side == FightSide::PLAYER_SIDE ? 0 : kHalfTurn;
}

}  // namespace

std::string getEffectPathById(int effectId, std::string_view kind) {
    return fmt::format("effect/{0}/{1}/{1}_{0}.anim.json", effectId, kind);
}

void EffectPlayer::loadSkillEffect(const std::vector<int>& effectIds) {
    for (const std::string_view kind : {kAttack, kHit}) {
        for (const int effectId : effectIds) {
            const std::string path = getEffectPathById(effectId, kind);
            // The file check comes first, so an absent file never enters the set. The insertion
            // then keeps a repeated id from being loaded twice.
            if (files().exists(path) && loaded_.insert(path).second) loadAnimation(parent_, path);
        }
        loadAnimation(parent_, getEffectPathById(kCutEffect, kind));
    }
}

void EffectPlayer::removeAllEffect() {
    // The exchange empties the set, so play() refuses these effects until they are loaded again.
    for (const std::string& path : std::exchange(loaded_, {})) unloadArmatureFile(path);
}

void EffectPlayer::playSkillAtkEffet(const db::EffectDef& effect, FightSide side, bool cut) {
    rng() = Random(deviceTime());
    // The clip is chosen now, but whether its file is loaded is checked only when the delay ends.
    // Effects removed in the meantime show nothing.
    parent_.after(kAttackEffectDelay, [this, clip = attackClip(effect, side, cut)] {
        if (Armature* sweep = play(clip, screenCenter())) sweep->removeOnComplete();
    });
}

void EffectPlayer::playSkillDefEffect(const db::EffectDef& effect, FightSide side, int slot, bool cut,
                                      AttackType type) {
    // Adding the slot gives cards that are hit at the same moment different seeds, so their
    // impacts can differ.
    rng() = Random(deviceTime() + slot);
    if (Armature* impact = play(hitClip(effect, side, cut), hitPlace(slot))) impact->removeOnComplete();
    // The sound does not depend on the picture: it plays even when play() returns null.
    audio().playEffect(type == AttackType::CRIT ? EFFECTSOUNDS_FX::HARDHIT : EFFECTSOUNDS_FX::HIT);
}

void EffectPlayer::playPlotEffect(const db::EffectDef& effect, FightSide side) {
    play({effect.id, kAttack, std::string(kAttack), effectScale(), turnFor(side)}, screenCenter());
    audio().playEffect(fmt::format("music/sounds/plot/{}.mp3", effect.id));
}

EffectPlayer::Clip EffectPlayer::cutClip(std::string_view kind, float scale, int rotation) {
    return {kCutEffect, kind, fmt::format("{}_{}", kind, kCutEffect), scale, rotation};
}

EffectPlayer::Clip EffectPlayer::attackClip(const db::EffectDef& effect, FightSide side, bool cut) {
    const int variation = rng().between(1, kVariations);
    if (cut) return cutClip(kAttack, effectScale(), 0);
    // A nonzero random selects the single movement, turned by half for the other side. With zero,
    // a numbered movement is used unturned, and the other side has its own "attack_m_" set.
    if (effect.random != 0) return {effect.id, kAttack, std::string(kAttack), effectScale(), turnFor(side)};
    const std::string prefix = side == FightSide::PLAYER_SIDE ? "attack_" : "attack_m_";
    return {effect.id, kAttack, prefix + std::to_string(variation), effectScale()};
}

EffectPlayer::Clip EffectPlayer::hitClip(const db::EffectDef& effect, FightSide side, bool cut) {
    const int variation = rng().between(1, kVariations);
    if (cut) return cutClip(kHit, kSmallHitScale, rng().between(0, 2 * kHalfTurn));
    if (effect.random == 0) return {effect.id, kHit, "hit_" + std::to_string(variation), kSmallHitScale};
    // The side is that of the card being hit, so the turn follows its opponent. A hit on the
    // player's card is turned by 180 degrees, give or take up to 60.
    const int rotation = turnFor(opponentOf(side)) + rng().between(-kHitSpread, kHitSpread);
    return {effect.id, kHit, std::string(kHit), effectScale(), rotation};
}

Armature* EffectPlayer::play(const Clip& clip, Vec2 place) {
    // The cut effect skips the check because loadSkillEffect() does not record it.
    if (clip.effectId != kCutEffect && !isLoadEffect(getEffectPathById(clip.effectId, clip.kind))) return nullptr;
    const std::string name = fmt::format("{}_{}", clip.kind, clip.effectId);
    Armature& armature = parent_.addChild(Common::createGameArmature(name, place, clip.scale), kEffectZ);
    armature.play(clip.movement).setRotation(clip.rotation);
    return &armature;
}

}  // namespace game
