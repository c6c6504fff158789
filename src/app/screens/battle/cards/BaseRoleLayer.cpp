/*
 * Draws one card of a battle and acts out its part in the replay. An attack calls the hit method
 * of its targets, and both sides take their timing from the effect's hitTime. Damage goes through
 * loseHp into setHp, which updates the card, redraws it and starts the retreat at death. When an
 * attack ends, the attacker dispatches an event that lets the replay go on, timed to come after
 * the targets' HP has changed. What differs between the two sides, such as the forward direction,
 * comes from values_.
 */
#include "app/screens/battle/cards/BaseRoleLayer.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

#include "app/data/Percent.h"
#include "app/screens/battle/cards/SlotPlaces.h"
#include "app/screens/battle/effects/EffectPlayer.h"
#include "app/screens/battle/effects/SceneShake.h"
#include "app/screens/battle/effects/SkillLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/GrayFilter.h"
#include "app/shell/MyApp.h"
#include "db/BattleTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Preloader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

// One above the last entry of kQualityLooks, so lookOf alone would give such a card the red look;
// addGodLook lays its own frame over it.
constexpr int kGodQuality = 6;
constexpr std::string_view kGreyGodFrame = "GreyGodFrame";
constexpr Vec2 kGodLookOffset{-1, 2};
constexpr int kBadgeZ = 2;

constexpr int kActingZ = 100;
constexpr int kNumberZ = 101;
constexpr float kNumberScale = 0.8;

// Distances towards the enemy, in points, and times in seconds.
constexpr double kStep = 0.1;
constexpr float kMeleeAdvance = 30;
constexpr double kMeleeAdvanceTime = 0.05;
constexpr float kStepOut = 20;
constexpr double kStratagemAfterglow = 1.5;
constexpr double kStepBackTime = 0.4;
constexpr float kLunge = 45;
constexpr float kThrust = 20;
constexpr double kLungeRest = 0.05;
constexpr float kRecoil = 10;
constexpr float kTremble = 7;
constexpr float kShake = 3;
constexpr double kShakeStep = 0.03;
constexpr float kEarlyRetreat = 29;
constexpr float kMeleeRetreat = 55;
constexpr double kRetreatTime = 0.14;

struct HpLook {
    HpState state;
    std::string_view bar;
    std::string_view woundMark;
};

// There is one bar for each state, and setHp shows just the one that matches. An empty mark means
// that the wound icon is hidden.
constexpr HpLook kHpLooks[] = {
    {HpState::NORMAL, "HpBarG", ""},
    {HpState::QINGSHANG, "HpBarY", "Json/cardTemplate/ui/map_state_lightinjured.png"},
    {HpState::ZHONGSHANG, "HpBarR", "Json/cardTemplate/ui/map_state_heavyinjured.png"},
};

struct QualityLook {
    std::string_view frame;
    std::string_view background;
};

constexpr QualityLook kQualityLooks[] = {
    {"Json/cardTemplate/typeBorder/map_cardframe_green2.png", "Json/cardTemplate/typeBorder/map_greenbg2.png"},
    {"Json/cardTemplate/typeBorder/map_cardframe_blue2.png", "Json/cardTemplate/typeBorder/map_bluebg2.png"},
    {"Json/cardTemplate/typeBorder/map_cardframe_purple2.png", "Json/cardTemplate/typeBorder/map_purplebg2.png"},
    {"Json/cardTemplate/typeBorder/map_cardframe_yellow2.png", "Json/cardTemplate/typeBorder/map_yellowbg2.png"},
    {"Json/cardTemplate/typeBorder/map_cardframe_red2.png", "Json/cardTemplate/typeBorder/map_redbg2.png"},
};

// Qualities count from 1 and are clamped to the table: 0 gives green, 3 gives purple and 6 gives
// red.
const QualityLook& lookOf(int quality) {
    return kQualityLooks[std::clamp<int>(quality, 1, std::size(kQualityLooks)) - 1];
}

// hitTime is in milliseconds: 500 gives 0.5 s.
double hitSeconds(const Hurt& action) {
    return action.effect->hitTime / 1000.0;
}

/// Buffs have no look, so only these targets have anything to show.
bool isDamage(const BaseRoleLayer::Target& target) {
    return target.entry.type != AttackType::BUFF;
}

}  // namespace

BaseRoleLayer::BaseRoleLayer(std::string_view layoutPath, std::shared_ptr<MonsterCard> card, Seat seat,
                             const SideValues& values)
    : Layout(layoutPath), card_(std::move(card)), seat_(seat), values_(values) {
    image("RoleIcon").setTexture(Common::getPkIconById(getIconId()));
    initCardType(card_->getGrade(), card_->getCareer());
}

void BaseRoleLayer::readyPortrait() {
    // A card may be announced before several of its attacks, but its portrait needs loading only
    // once.
    if (portraitReady_) return;
    portraitReady_ = true;
    add<Preloader>(std::set{Common::getHugeIconPathById(getIconId())});
}

void BaseRoleLayer::initCardType(int grade, int career) {
    image("GradePic").setTexture(fmt::format("Json/EditCard/cardUI/grade/grade_{}.png", grade));
    image("CareerPic").setTexture(fmt::format("Json/cardTemplate/career/career_{}.png", career));
}

void BaseRoleLayer::showFrame(int quality) {
    image("CardBorder").setTexture(lookOf(quality).frame);
}

void BaseRoleLayer::showBackground(int quality) {
    image("RoleBg").setTexture(lookOf(quality).background);
}

bool BaseRoleLayer::isGod() const {
    return card_->getQuality() == kGodQuality;
}

void BaseRoleLayer::addGodLook() {
    // The frame is made transparent and stays in place as the parent of the new look.
    Node& frame = get("CardBorder").setOpacity(0);
    const Vec2 middle = frame.size().center() + kGodLookOffset;
    loadArmatureFile("effect/shenka/shenka.anim.json");
    frame.add<Armature>("shenka").play("Animation1").setPosition(middle);
    // Waits hidden under a fixed name, by which showDeadRoleGray later finds it and tells a god
    // card from the others.
    frame.add<Sprite>("Json/cardTemplate/typeBorder/god.png")
        .setName(std::string(kGreyGodFrame))
        .setPosition(middle)
        .hide();
    get("GradePic").setZ(kBadgeZ);
    get("CareerPic").setZ(kBadgeZ);
}

// Stores the HP in the card first and then reads HP and state back from it, so that text, bar and
// wound mark agree with what the card holds. With 80 of 200 the text is "80/200".
void BaseRoleLayer::setHp(int hp, int maxHp) {
    card_->setHp(hp);
    label("BitmapLabelHp").setFont("num/cardHpNum.fnt").setText(fmt::format("{}/{}", card_->getHp(), maxHp));
    for (const HpLook& look : kHpLooks) {
        const bool applies = look.state == card_->getState();
        get<ProgressBar>(look.bar).setPercent(barPercent(card_->getHp(), maxHp)).setVisible(applies);
        if (applies) image("HurtIcon").setTexture(look.woundMark).setVisible(!look.woundMark.empty());
    }
    // This holds for the first call too: a card seated dead retreats at once.
    if (isDead()) onLeave();
}

void BaseRoleLayer::loseHp(int hp) {
    // The subtraction is done in 64 bits because a negative loss raises the HP and could overflow
    // an int: 2147483640 minus -50 is cut to 2147483647. A loss larger than the HP passes a
    // negative value on: 100 minus 150 gives -50.
    const int64_t left = std::min<int64_t>(int64_t{card_->getHp()} - hp, std::numeric_limits<int>::max());
    setHp(static_cast<int>(left), card_->getMaxHp());
}

void BaseRoleLayer::onLeave() {
    image("HurtIcon").setTexture("Json/cardTemplate/ui/map_state_retreat.png").show();
    GrayFilter::setImageViewGray(image("RoleIcon"));
    showDeadRoleGray();
    // The negative distance points away from the enemy. A card in melee stands 30 points further
    // forward, so its 55 take it 25 behind its old place, close to the 29 of an earlier retreat.
    runAction(act::easeIn(advance(kRetreatTime, inMelee_ ? -kMeleeRetreat : -kEarlyRetreat)));
}

void BaseRoleLayer::showDeadRoleGray() {
    GrayFilter::setImageViewGray(image("RoleBg"));
    if (Node* godFrame = find(kGreyGodFrame)) {
        // The frame under it stays transparent, which a grey picture would not.
        godFrame->show();
    } else {
        GrayFilter::setImageViewGray(image("CardBorder"));
    }
}

// Turns a distance towards the enemy into a vertical move for this side: with a forward of -1, 30
// points become -30. A negative distance is a step back.
Action BaseRoleLayer::advance(double seconds, float points) const {
    return act::moveBy(seconds, {0, values_.forward * points});
}

void BaseRoleLayer::readyPhyFight() {
    // Set for dead cards as well; onLeave reads it to choose the distance of the retreat.
    inMelee_ = true;
    if (!isDead()) runAction(advance(kMeleeAdvanceTime, kMeleeAdvance));
}

// Plays a stratagem: the card steps out, its effect starts, the targets are hit at hitTime, and
// the card returns 1.5 s after that. The delays count from this call, not from the start of the
// effect.
void BaseRoleLayer::attack_Plot(const Hurt& action, const std::vector<Target>& targets) {
    parent()->setZ(kActingZ);
    Node& panel = get("Panel_Card");
    // Anchored at the bottom centre, the panel grows upwards and evenly to both sides when it is
    // scaled.
    panel.setAnchor(anchor::kBottom).setPosition({panel.size().width / 2, 0});
    panel.runSequence({advance(kStep, kStepOut), act::scaleTo(kStep, 1.2), act::scaleTo(kStep, 1.1),
                       act::call([this, action] { seat_.effectPlayer.playPlotEffect(*action.effect, values_.side); })});
    if (values_.speaksStratagems) app().playSound(fmt::format("voices/plot/{}.mp3", getIconId()));

    // Action and targets are copied into the closure, which runs long after the references passed
    // in may have ended.
    after(hitSeconds(action), [action, targets] {
        for (const Target& target : targets) {
            if (isDamage(target)) target.view->hit_Plot(target.entry, action);
        }
    });
    after(hitSeconds(action) + kStratagemAfterglow, [this, &panel] {
        // Sent before the card steps back, so the replay can go on during the 0.4 s of the return.
        // The targets lost their HP well before this, 0.12 s after the hit.
        dispatchEvent(EVENT_CODE::ONPLOTHITEND, {this, values_.side});
        // The way back goes to a fixed height instead of undoing the step, so no offset can build
        // up over several stratagems.
        const Vec2 rest{panel.position().x, values_.restingHeight};
        panel.runSequence({act::spawn({act::scaleTo(kStepBackTime, 1), act::moveTo(kStepBackTime, rest)}),
                           act::call([this] { parent()->setZ(0); })});
    });
}

void BaseRoleLayer::hit_Plot(const HurtTarget& entry, const Hurt& action) {
    if (action.skill->isShake == 1) shakeScreen();
    flyBloodFont(entry.hp);
    const Action down = act::moveBy(kShakeStep, {0, -kTremble});
    const Action up = act::moveBy(kShakeStep, {0, kTremble});
    // The four moves cancel out (-7 + 7 + 7 - 7) and take 0.12 s. The HP goes last, so that a
    // retreat starts from the card's proper place.
    runSequence({down, up, up, down, act::call([this, entry] { loseHp(entry.hp); })});
}

void BaseRoleLayer::attack_Phy(const Hurt& action, const std::vector<Target>& targets, FightPhase phase) {
    // The targets are told at once, unlike in attack_Plot, because hit_Phy waits for hitTime by
    // itself.
    for (const Target& target : targets) {
        if (isDamage(target)) target.view->hit_Phy(target.entry, action);
    }
    (seat_.skillLayer.*values_.sweepPortrait)(getIconId());
    app().playSound(fmt::format("voices/phy/{}.mp3", getIconId()));
    seat_.effectPlayer.playSkillAtkEffet(*action.effect, values_.side, action.isCut);
    // The first step takes 0.1 s and is taken off the delay, so the thrust starts at hitTime: for
    // 0.5 s, 0.1 + 0.4. This holds from a hitTime of 100 ms up. The moves add up to zero, and the
    // event follows 0.35 s after the hit, at 0.85 s here.
    runSequence({advance(kStep, kLunge), act::delay(hitSeconds(action) - kStep), advance(kStep, kThrust),
                 advance(kStep, -kThrust), advance(kStep, -kLunge), act::delay(kLungeRest), act::call([this, phase] {
                     dispatchEvent(EVENT_CODE::ONPHYHITEND, {this, phase});
                 })});
}

void BaseRoleLayer::hit_Phy(const HurtTarget& entry, const Hurt& action) {
    // The holder's height in the drawing order depends on side and slot during the hit; settle
    // puts it back to 0 only for a side with restoresZ.
    parent()->setZ(values_.zWhenHit(seat_.slot));
    const auto impact = [this, entry, action] {
        seat_.effectPlayer.playSkillDefEffect(*action.effect, values_.side, seat_.slot, action.isCut, entry.type);
        flyBloodFont(entry.hp, entry.type);
        if (action.skill->isShake == 1) shakeScreen();
    };
    const auto settle = [this, entry] {
        loseHp(entry.hp);
        if (values_.restoresZ) parent()->setZ(0);
    };
    // The recoil takes 0.2 s after the hit, so the HP is lost 0.15 s before the attacker reports
    // its end, and the replay then sees who is dead.
    runSequence({act::delay(hitSeconds(action)), act::call(impact), advance(kStep, -kRecoil), advance(kStep, kRecoil),
                 act::call(settle)});
}

void BaseRoleLayer::flyBloodFont(int value, AttackType kind) {
    const bool emphasised = kind == AttackType::CRIT || kind == AttackType::CUT || kind == AttackType::MISS;
    auto& number = scene()->addAt<Layout>(kNumberZ, "flyBlood/flyBlood.json");
    // The number belongs to the scene and not to the card, so it does not tremble or retreat with
    // it. The random shift is a whole number of points between -50 and 50: -123 / 10.0 is rounded
    // down to -13.
    number.setPosition(slotPlace(seat_.slot) + Vec2(0, std::floor(rng().between(-500, 500) / 10.0)));
    number.label("bloodFont")
        .setFont(emphasised ? "num/comboNum1.fnt" : "num/comboNum2.fnt")
        .setText(value == 0 ? "M" : std::to_string(value))
        .setScale(kNumberScale);
    // The number removes itself when its animation ends; otherwise every hit would leave one
    // behind in the scene.
    number.play("Animation0", [&number] { number.removeFromParent(); });
}

void BaseRoleLayer::shakeScreen() {
    SceneShake shake;
    shake.createShake(kShakeStep, kShake, true);
    shake.playShake(scene(), 1);
}

}  // namespace game
