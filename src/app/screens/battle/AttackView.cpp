/*
 * Runs a campaign battle from the choice of formation to the award. The base view moves through
 * the states, and this class adds two to it: the offer of a chase after the melee, and the chase
 * itself. Requests go out through the fight object, whose events come back as actions to play, as
 * a result or as a refusal. The chase waits for such an answer, while giving it up or being
 * refused leads to the finish.
 */
#include "app/screens/battle/AttackView.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/battle/ChooseLayoutLayer.h"
#include "app/screens/battle/effects/Scenery.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "db/CampaignTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTutorialSection = 7011;
constexpr int kBossNode = 1;
constexpr int kNoBackground = -1;

constexpr Searchlight::Pace kSearchlight{.open = 0.1, .sweeps = {0.7, 1.0, 0.6}, .end = 0.4};
constexpr ChooseLayoutLayer::Style kChooser{.z = 20, .disablesPickedButton = true, .fadeOutTime = 0.01};

constexpr int kChasePanelZ = 5;
constexpr Vec2 kChasePanelOffset{40, 0};
constexpr std::string_view kChaseButtons[] = {"GiveUpBtn", "ContinueBtn"};

int backgroundOf(int tollgateId) {
    const db::TollgateDef* node = db::tollgateDef.find(tollgateId);
    // A node missing from the table yields -1, which goes to the base view and to the weather in
    // place of a background id.
    return node ? node->levelbgid : kNoBackground;
}

}  // namespace

// The two added transitions go from STATE_PHYAGAIN to the choice and from the choice to the chase.
// Their handlers capture this while the base is still being built, before the members below exist,
// so they must not run until construction is over.
AttackView::AttackView(int sectionId, int tollgateId, int spy, int teamIdx, bool isElite)
    : BattleView({.searchlight = kSearchlight, .announcesSpyBanner = true, .afterMelee = Trigger::catchselect},
                 backgroundOf(tollgateId), spy,
                 {{Trigger::catchselect, {State::STATE_PHYAGAIN}, State::STATE_CATCHSELECT, [this] { offerChase(); }},
                  {Trigger::catch_, {State::STATE_CATCHSELECT}, State::STATE_CATCH, [this] { startChasePhase(); }}}),
      sectionid_(sectionId),
      levelid_(tollgateId),
      isElite_(isElite),
      fight_(net(), reconnectManager(), sectionId, tollgateId, teamIdx) {
    setName("attackScene");
    rng() = Random(deviceTime());
    addWeather(*this, backgroundOf(tollgateId));
    initAtkPlayer(mainPlayer().getCardManager().getTeamByIndex(teamIdx));

    // These subscriptions last as long as the view, while the one made in onEnter lasts only while
    // it is entered.
    whileAlive(fight_.addEventListener(CampaignFight::kFightResolved,
                                       [this](const FightActions& actions) { onFight(actions); }));
    whileAlive(fight_.addEventListener(CampaignFight::kChaseResolved,
                                       [this](const FightActions& actions) { onChase(actions); }));
    // A refused chase ends the battle by the same trigger as one the player gives up.
    whileAlive(fight_.addEventListener(CampaignFight::kChaseRefused, [this] { fire(Trigger::finish); }));
    whileAlive(fight_.addEventListener(CampaignFight::kAwarded, [this](const ResultInfo& result) { onAward(result); }));
    // Without an award there is no result to show, so the view closes.
    whileAlive(fight_.addEventListener(CampaignFight::kAwardRefused, [] { app().popView(); }));
}

void AttackView::onEnter() {
    // Comes before the base's entry, so the fight already follows the level manager when the base
    // begins its work.
    whileEntered(fight_.follow(mainPlayer().getLevelManager()));
    BattleView::onEnter();
    app().playMusic(isBoss() ? SOUNDS_FX::BOSSATTACK : SOUNDS_FX::ATTACK);
}

bool AttackView::isBoss() const {
    const db::TollgateDef* node = db::tollgateDef.find(levelid_);
    return node && node->type == kBossNode;
}

bool AttackView::allowsFastFight() const {
    const LevelManager& levelManager = mainPlayer().getLevelManager();
    // Bosses have no fast fight. Other nodes need their section passed, in the elite record or the
    // normal one according to how the battle was opened.
    return !isBoss() &&
           (isElite_ ? levelManager.isEliteSectionPass(sectionid_) : levelManager.isSectionPass(sectionid_));
}

void AttackView::chooseFormation() {
    // Formation 0 is taken without asking when there is nothing to choose from, and in the
    // tutorial section.
    if (!hasFormations() || sectionid_ == kTutorialSection) return selectedLineUp(0);
    auto& chooser =
        addAt<ChooseLayoutLayer>(kChooser.z, kChooser, [this](int formation) { selectedLineUp(formation); });
    if (allowsFastFight()) chooser.offerFastFight([this] { fastFight(); });
}

void AttackView::onFight(const FightActions& actions) {
    // The monsters come from the level's own data and the actions from the event. Both are in
    // place before the cards are shown.
    for (const auto& monster : LevelManager::createMonster(levelid_)) addEnemy("Json/cardTemplate/Enemy.json", monster);
    fileActions(actions);
    showDefCards();
}

void AttackView::offerChase() {
    chasePanel_ = &addAt<Layout>(kChasePanelZ, "Json/Battle_RoundNignt/Battle_RoundNignt.json");
    chasePanel_->setAnchor(anchor::kCenter).setPosition(screenCenter() + kChasePanelOffset);
    onButton(chasePanel_->get("GiveUpBtn"), [this] { giveUpChase(); });
    Node& continueButton = onButton(chasePanel_->get("ContinueBtn"), [this] { startChase(); });
    chasePanel_->play("RoundNightShow", [this, &continueButton] {
        // Runs when the entrance has ended. With a guide step for this moment, the buttons' own
        // taps are emptied and the guide gets its own way to start the chase.
        const auto* hook = guideManager().hook("battle.chase");
        if (!hook) return;
        // A press that began during the entrance still gets its release, which must not choose behind the guide.
        for (const std::string_view name : kChaseButtons) chasePanel_->get(name).onTap([] {});
        // The guide may call back after this view is gone, so the callback is bound to the view's
        // life.
        guideManager().guideByStep(hook->firstStep, {{&continueButton, ifAlive([this] { startChase(); })}});
    });
}

void AttackView::closeChaseChoice() {
    chasePanel_->stop("RoundNightShow");
    // Both buttons go dead on the first choice, so it cannot be made twice or followed by the
    // other one.
    for (const std::string_view name : kChaseButtons) chasePanel_->get(name).setTouchEnabled(false);
}

void AttackView::giveUpChase() {
    closeChaseChoice();
    // The finish waits for the animation, so the next state does not start over a panel still
    // closing.
    chasePanel_->play("selected", [this] { fire(Trigger::finish); });
}

void AttackView::startChase() {
    closeChaseChoice();
    app().playMusic(isBoss() ? SOUNDS_FX::BOSSCATCH : SOUNDS_FX::NORCATCH);
    chasePanel_->play("selected", [this] {
        app().playSound("music/sounds/catch.mp3");
        // The chase is requested only when the charge is done. The battle stays in the choice
        // state until the answer fires the next trigger.
        chargeIntoDawn([this] {
            fight_.requestChase();
            chasePanel_->hide();
        });
    });
}

void AttackView::onChase(const FightActions& actions) {
    // Filed before the trigger, because the trigger enters the chase phase, which needs these
    // actions.
    fileActions(actions);
    fire(Trigger::catch_);
}

void AttackView::onAward(const ResultInfo& resultInfo) {
    // The tutorial section skips the result and goes straight to the main layer.
    if (sectionid_ != kTutorialSection) return showResult(resultInfo);
    // The role detail takes the lent cards out of the team again.
    mainPlayer().roleDetailReq();
    app().enterMainLayer();
}

}  // namespace game
