/*
 * Runs a battle on screen as a chain of states: a transition starts an animation or a replay
 * phase, whose end fires the next trigger. Entering brings on the player's row and the scouting,
 * then chooseFormation hands over to the derived class until it calls showDefCards. From there
 * FightReplay drives the cards through the ReplayStage methods, and the cards' hit-end events go
 * back to it. The replay names a card by side and index, so the order in which cards are seated
 * must match the order in its data.
 */
#include "app/screens/battle/BattleView.h"

#include "app/screens/battle/cards/SlotPlaces.h"
#include "app/screens/battle/effects/Scenery.h"
#include "app/screens/battle/result/MissionFiniRankLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

// Night lies just below day, so that day can fade in over it in chargeIntoDawn.
constexpr int kNightZ = -3;
constexpr int kDayZ = -2;
constexpr int kSearchlightZ = 3;
constexpr int kSpyBannerZ = 20;
constexpr int kGradeZ = 100;
constexpr GameScene::BoxOrder kBoxOrder{.msgBox = 200, .confirmBox = 100};

constexpr size_t kLargestTeamWithoutFormation = 2;

constexpr double kSearchlightDelay = 2;
constexpr Vec2 kScoutResultLift{0, 60};
constexpr float kSpyBannerHeight = 350;
constexpr Vec2 kSpyBannerRise{0, 100};
constexpr double kSpyBannerDelay = 1;
constexpr double kSpyBannerFadeTime = 1.5;
constexpr double kMeleeBannerTime = 2;
constexpr double kChargeTime = 3;
constexpr double kDawnTime = 1;

constexpr std::string_view kSceneAnimations[] = {
    "effect/phy/bairenzhan.anim.json",        "effect/spy/zhenchaqingbao.anim.json",
    "effect/zhuiji/zhuijituru.anim.json",     "effect/spySuccess/zhenchachenggong.anim.json",
    "effect/spyFail/zhenchashibai.anim.json",
};

std::string holderOf(int slot) {
    return "RoleBg" + std::to_string(slot);
}

}  // namespace

BattleView::BattleView(const Style& style, int backgroundId, int spy, std::vector<Fsm::Transition> chase)
    : GameScene(kBoxOrder),
      style_(style),
      spy_(spy),
      heiyeBg_(addAt<Sprite>(kNightZ, Common::getNightBgByLevelId(backgroundId)).centerInParent()),
      baitianBg_(addAt<Sprite>(kDayZ, Common::getDayBgByLevelId(backgroundId)).centerInParent().setOpacity(0).hide()),
      mainLayout_(add<Layout>("Json/Battle_Role_Show/Battle_Role_Show.json")),
      meleeBanner_(add<Layout>("Json/Battle_RoundShow/Battle_RoundShow.json")),
      fsm_(makeFsm(std::move(chase))) {
    meleeBanner_.hide();
    for (const std::string_view file : kSceneAnimations) loadAnimation(*this, file);
}

// Joins the shared transitions with those of the derived class. The actions capture `this` while
// the object is still being built, which works because they are only stored here and run once a
// trigger is fired.
BattleView::Fsm BattleView::makeFsm(std::vector<Fsm::Transition> chase) {
    using enum State;
    // In this list, finish can be reached from STATE_PLOT onwards, but not from STATE_START or
    // STATE_SCOUT.
    std::vector<Fsm::Transition> transitions{
        {Trigger::start, {none}, STATE_START, [this] { showPlayerCards(); }},
        {Trigger::scout, {STATE_START}, STATE_SCOUT, [this] { searchEnemy(); }},
        {Trigger::plot, {STATE_SCOUT}, STATE_PLOT, [this] { replay_.startPlot(); }},
        {Trigger::phy, {STATE_PLOT}, STATE_PHY, [this] { showPhyLayout(); }},
        {Trigger::phyagain, {STATE_PHY}, STATE_PHYAGAIN, [this] { replay_.startAttack(FightPhase::PHYAGAIN); }},
        {Trigger::finish,
         {STATE_PLOT, STATE_PHY, STATE_PHYAGAIN, STATE_CATCHSELECT, STATE_CATCH},
         STATE_FINISH,
         [this] { finish(); }},
    };
    transitions.insert(transitions.end(), chase.begin(), chase.end());
    return {none, std::move(transitions)};
}

void BattleView::onEnter() {
    // Sets off the whole chain, so an override has to prepare whatever the fight needs before it
    // calls this one.
    fire(Trigger::start);
}

void BattleView::onExit() {
    effectPlayer_.removeAllEffect();
}

// The two rows

BaseRoleLayer::Seat BattleView::seatOf(int firstSlot, size_t index) {
    // Slots count on through both rows, while the index starts at 0 in each. With a firstSlot of
    // 1, index 2 gives slot 3 and the holder "RoleBg3".
    return {firstSlot + static_cast<int>(index), static_cast<int>(index), skillLayer_, effectPlayer_};
}

// Seats the team in list order and drops the cards beyond kSlotsPerSide. The row's size before the
// push serves as the index, so a card's seat equals its place in playerLayers_, which viewAt
// relies on.
void BattleView::initAtkPlayer(const CardList& team) {
    for (const CardPtr& card : team) {
        if (playerLayers_.size() == kSlotsPerSide) break;
        const BaseRoleLayer::Seat seat = seatOf(1, playerLayers_.size());
        auto& view = mainLayout_.get(holderOf(seat.slot)).add<PlayerLayer>("Json/cardTemplate/Hero.json", card, seat);
        view.setHp(card->getHp(), card->getMaxHp());
        listenTo(view);
        playerLayers_.push_back(&view);
    }
}

MonsterLayer* BattleView::addEnemy(std::string_view layoutPath, const std::shared_ptr<MonsterCard>& card) {
    if (monsterCards_.size() == kSlotsPerSide) return nullptr;
    const BaseRoleLayer::Seat seat = seatOf(kSlotsPerSide + 1, monsterCards_.size());
    auto& view = mainLayout_.get(holderOf(seat.slot)).add<MonsterLayer>(layoutPath, card, seat);
    // This also writes to the card itself, so a wounded card handed in here is restored, not just
    // drawn at full HP.
    view.setHp(card->getMaxHp(), card->getMaxHp());
    listenTo(view);
    return monsterCards_.emplace_back(&view);
}

// Passes a card's own end-of-hit events on to the replay. Without this, the replay would not hear
// that the card's attack is over.
void BattleView::listenTo(BaseRoleLayer& view) {
    whileAlive(view.addEventListener(EVENT_CODE::ONPLOTHITEND, [this] { replay_.onPlotHitEnd(); }));
    whileAlive(view.addEventListener(EVENT_CODE::ONPHYHITEND,
                                     [this](const PhyHitEnd& end) { replay_.onPhyHitEnd(end.attackType); }));
}

// Counts the cards already seated, so it is meaningful only after initAtkPlayer: 2 cards give
// false, 3 give true.
bool BattleView::hasFormations() const {
    return playerLayers_.size() > kLargestTeamWithoutFormation;
}

int BattleView::cardCount(FightSide side) const {
    return static_cast<int>(side == FightSide::PLAYER_SIDE ? playerLayers_.size() : monsterCards_.size());
}

// An index outside the row throws std::out_of_range instead of reading past the end; a negative
// one does too, since it turns into a huge unsigned number.
BaseRoleLayer& BattleView::viewAt(FightSide side, int idx) const {
    if (side == FightSide::PLAYER_SIDE) return *playerLayers_.at(idx);
    return *monsterCards_.at(idx);
}

// Before the fight

void BattleView::showPlayerCards() {
    mainLayout_.play("showMainTeamLayout", [this] { fire(Trigger::scout); });
}

void BattleView::searchEnemy() {
    playSceneAnimation(*this, "zhenchaqingbao");
    app().playSound("music/spybegin.mp3");
    after(kSearchlightDelay, [this] { playSearchAni(); });
}

// Here only a spy_ of 1 counts as found, while the banner in addPlayerSpyBuff tests for 0. So 1
// gives success and the xianshou banner, 0 gives failure and the houshou banner, and another value
// would give failure with the xianshou banner.
void BattleView::playSearchAni() {
    const bool found = spy_ == 1;
    addAt<Searchlight>(kSearchlightZ, style_.searchlight, found, [this, found] {
        playSceneAnimation(*this, found ? "zhenchachenggong" : "zhenchashibai", 1)
            .setPosition(screenCenter() + kScoutResultLift);
        addPlayerSpyBuff();
    });
}

void BattleView::addPlayerSpyBuff() {
    loadArmatureFile("effect/spySucFailBuff/tishengxiajiang.anim.json");
    for (PlayerLayer* view : playerLayers_) view->addSpyBuff(spy_, view->getSvrIndex() + 1);

    const bool strikesSecond = spy_ == 0;
    auto& banner = addAt<Sprite>(kSpyBannerZ, strikesSecond ? "fightUI/houshou.png" : "fightUI/xianshou.png");
    // When the banner is already visible, the show step in the sequence below changes nothing;
    // when it is announced by a sound, that step reveals it after the delay.
    banner.setPosition({screenCenter().x, kSpyBannerHeight}).setVisible(!style_.announcesSpyBanner);
    if (style_.announcesSpyBanner) app().playSound(strikesSecond ? SOUNDS_FX::DECBUFF : SOUNDS_FX::ADDBUFF);
    const Action floatAway =
        act::spawn({act::fadeOut(kSpyBannerFadeTime), act::moveBy(kSpyBannerFadeTime, kSpyBannerRise)});
    // The battle moves on only when the banner has gone: 1 s of waiting and 1.5 s of floating put
    // chooseFormation about 2.5 s after the banner is added.
    banner.runSequence({act::delay(kSpyBannerDelay), act::show(), act::easeOut(floatAway),
                        act::call([this] { chooseFormation(); }), act::removeSelf()});
}

// The replay

void BattleView::fileActions(const FightActions& fight) {
    // Must come before showDefCards, whose animation ends by starting the replay. Filing the fight
    // also yields what the effect player has to load for it.
    effectPlayer_.loadSkillEffect(replay_.file(fight));
}

void BattleView::showDefCards() {
    // The plot trigger has a transition only from STATE_SCOUT, so this belongs after the scouting
    // and before any phase of the replay.
    mainLayout_.play("showEnemyLayout", [this] { fire(Trigger::plot); });
}

std::vector<BaseRoleLayer::Target> BattleView::targetsOf(const Hurt& action) const {
    std::vector<BaseRoleLayer::Target> targets;
    targets.reserve(action.targets.size());
    for (const HurtTarget& entry : action.targets) targets.push_back({&viewAt(entry.side, entry.idx), entry});
    return targets;
}

// The action is captured by value because the call runs after the delay, when the caller's
// reference may be gone. Attacker and targets are looked up at that moment too.
void BattleView::playStratagem(const Hurt& action, double delay) {
    after(delay, [this, action] { viewAt(action.side, action.attkidx).attack_Plot(action, targetsOf(action)); });
}

void BattleView::playAttack(const Hurt& action, FightPhase phase) {
    BaseRoleLayer& attacker = viewAt(action.side, action.attkidx);
    const auto attack = [this, &attacker, action, phase] { attacker.attack_Phy(action, targetsOf(action), phase); };
    // A cut shows the attacker's portrait first and attacks from its callback, so the closure
    // holds its own copy of the action.
    if (action.isCut) {
        skillLayer_.playPerfectAtk(attacker.getIconId(), attack);
    } else {
        attack();
    }
}

// Lets the attacker load its large portrait ahead of its turn, so that the load does not fall into
// the attack itself.
void BattleView::foresee(const Hurt& action) {
    viewAt(action.side, action.attkidx).readyPortrait();
}

// Chooses what follows a finished phase. A decided fight skips the rest; otherwise PLOT leads to
// PHY, PHY to PHYAGAIN, and PHYAGAIN to the trigger in the style. The chase has no case of its own
// and ends in finish through the default.
void BattleView::onPhaseEnd(FightPhase phase, bool gameOver) {
    if (gameOver) return fire(Trigger::finish);
    switch (phase) {
        case FightPhase::PLOT: return fire(Trigger::phy);
        case FightPhase::PHY: return fire(Trigger::phyagain);
        case FightPhase::PHYAGAIN: return fire(style_.afterMelee);
        default: return fire(Trigger::finish);
    }
}

void BattleView::showPhyLayout() {
    playSceneAnimation(*this, "bairenzhan");
    meleeBanner_.image("light").setTexture("Json/Battle_RoundShow/map_bluelight.png");
    meleeBanner_.show();
    meleeBanner_.play("Round2Show");
    // Dead cards get this call as well: they stay where they are but still note that the melee has
    // begun.
    for (PlayerLayer* view : playerLayers_) view->readyPhyFight();
    for (MonsterLayer* view : monsterCards_) view->readyPhyFight();
    app().playSound("music/phybegin.mp3");
    // The first melee phase waits 2 s for the banner; the second is started directly by its
    // transition.
    after(kMeleeBannerTime, [this] { replay_.startAttack(FightPhase::PHY); });
}

void BattleView::chargeIntoDawn(Callback onDawn) {
    playSceneAnimation(*this, "zhuijituru");
    // Day starts hidden at opacity 0. After 3 s of charge it fades in for 1 s over the night,
    // which is hidden only once day covers it, since otherwise the half-transparent day would have
    // nothing behind it. So onDawn comes about 4 s after the call.
    baitianBg_.runSequence({act::delay(kChargeTime), act::show(), act::fadeIn(kDawnTime),
                            act::call([this] { heiyeBg_.hide(); }), act::call(std::move(onDawn))});
}

void BattleView::showResult(const ResultInfo& resultInfo) {
    addAt<MissionFiniRankLayer>(kGradeZ, resultInfo, mainLayout_);
}

}  // namespace game
