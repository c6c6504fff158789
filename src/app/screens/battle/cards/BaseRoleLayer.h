#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/data/battle/Hurt.h"
#include "app/data/cards/MonsterCard.h"
#include "engine/base/EventSource.h"
#include "engine/ui/Layout.h"

namespace game {

class BaseRoleLayer;
class EffectPlayer;
class SkillLayer;

struct PlotHitEnd {
    BaseRoleLayer* cardLayer;
    FightSide atkSide;
};

struct PhyHitEnd {
    BaseRoleLayer* cardLayer;
    FightPhase attackType;
};

namespace EVENT_CODE {
// An attacker reports these once every card that it hit shows its new HP.
inline constexpr engine::Event<PlotHitEnd> ONPLOTHITEND{"onPlotHitEnd"};
inline constexpr engine::Event<PhyHitEnd> ONPHYHITEND{"onPhyHitEnd"};
}  // namespace EVENT_CODE

/// A card on the battle screen, which acts out its part of the replay and writes the HP that is left into its card.
/// Its parent is its slot's holder, which it raises above the neighbours while it acts.
class BaseRoleLayer : public engine::Layout, public engine::EventSource {
public:
    /// The place of a view in its battle.
    struct Seat {
        int slot;      ///< 1 to 12
        int svrIndex;  ///< on its own side, from 0
        SkillLayer& skillLayer;
        EffectPlayer& effectPlayer;
    };

    /// A view that an action reaches, and what it does there.
    struct Target {
        BaseRoleLayer* view;
        HurtTarget entry;
    };

    void setHp(int hp, int maxHp);
    bool isDead() const { return card_->getState() == HpState::DEAD; }
    const MonsterCard& getCard() const { return *card_; }
    int getId() const { return card_->getId(); }
    int getIconId() const { return card_->getIconId(); }
    int getSvrIndex() const { return seat_.svrIndex; }

    /// Has the portrait of its cut-ins decoded from the next frame on, for an attack that is to come soon.
    void readyPortrait();
    /// Advances for the melee phases.
    void readyPhyFight();
    /// Ends with `ONPLOTHITEND`.
    void attack_Plot(const Hurt& action, const std::vector<Target>& targets);
    /// Ends with `ONPHYHITEND`.
    void attack_Phy(const Hurt& action, const std::vector<Target>& targets, FightPhase phase);

protected:
    /// All that differs between the two sides' performances.
    struct SideValues {
        FightSide side;
        float forward;  ///< 1 when the enemy is above, -1 when below
        float restingHeight;
        bool speaksStratagems;
        void (SkillLayer::*sweepPortrait)(int iconId);
        int (*zWhenHit)(int slot);
        bool restoresZ;
    };

    BaseRoleLayer(std::string_view layoutPath, std::shared_ptr<MonsterCard> card, Seat seat, const SideValues& values);

    /// Shows the frame or the background of a quality; the god quality has the highest ordinary one's.
    void showFrame(int quality);
    void showBackground(int quality);
    /// Hides the frame of a card of the god quality behind a living one.
    void addGodLook();
    bool isGod() const;

private:
    void initCardType(int grade, int career);
    void hit_Plot(const HurtTarget& entry, const Hurt& action);
    void hit_Phy(const HurtTarget& entry, const Hurt& action);
    void loseHp(int hp);
    void onLeave();
    void showDeadRoleGray();
    void flyBloodFont(int value, AttackType kind = AttackType::NORMAL);
    void shakeScreen();
    engine::Action advance(double seconds, float points) const;

    std::shared_ptr<MonsterCard> card_;
    Seat seat_;
    const SideValues& values_;
    bool portraitReady_ = false;
    bool inMelee_ = false;
};

}  // namespace game
