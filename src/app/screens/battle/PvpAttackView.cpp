/*
 * Plays the arena's battle on top of BattleView. The constructor seats the player's team and
 * subscribes to the outcome of the fight, entering starts listening, and the chosen formation is
 * sent as a request. The resolved fight then seats the enemies and starts the replay, which passes
 * through the night charge into the chase unless it is decided earlier.
 */
#include "app/screens/battle/PvpAttackView.h"

#include "app/data/arena/PvpManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/battle/ChooseLayoutLayer.h"
#include "app/screens/battle/effects/Scenery.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"

namespace game {
namespace {

constexpr int kArenaBackground = 9;
constexpr Searchlight::Pace kSearchlight{.open = 0.2, .sweeps = {1, 1, 1}, .end = 0.5};
constexpr ChooseLayoutLayer::Style kChooser{.z = 5, .disablesPickedButton = false, .fadeOutTime = 0.03};

}  // namespace

// The afterMelee trigger and the transition belong together: catch_ is fired when PHYAGAIN ends
// undecided, and the entry given here is what leads it to STATE_CATCH.
PvpAttackView::PvpAttackView(int spy)
    : BattleView({.searchlight = kSearchlight, .announcesSpyBanner = false, .afterMelee = Trigger::catch_},
                 kArenaBackground, spy,
                 {{Trigger::catch_, {State::STATE_PHYAGAIN}, State::STATE_CATCH, [this] { startNightCatch(); }}}),
      fight_(net(), reconnectManager()) {
    setName("pvpAtkView");
    addRain(*this);

    // They are the manager's copies, which the previous replay has wounded.
    const CardList atkPlayers = mainPlayer().getPvpManager().getAtkTeam();
    for (const CardPtr& card : atkPlayers) card->setHp(card->getMaxHp());
    // Has to follow the healing loop, because the cards are drawn with the HP they hold at this
    // moment.
    initAtkPlayer(atkPlayers);

    whileAlive(
        fight_.addEventListener(ArenaFight::kFightResolved, [this](const FightActions& actions) { onFight(actions); }));
    // Without a fight there is nothing to replay, so a refusal closes the view.
    whileAlive(fight_.addEventListener(ArenaFight::kFightRefused, [] { app().popView(); }));
}

void PvpAttackView::onEnter() {
    // Listening starts before the base class sets off the chain that ends in the request, so the
    // reply finds a listener.
    whileEntered(fight_.listen());
    app().playMusic(SOUNDS_FX::PVPBGM);
    BattleView::onEnter();
}

void PvpAttackView::chooseFormation() {
    if (hasFormations()) {
        showChooseLayout();
    } else {
        // Teams of one or two cards send 0, which lies outside the 1 to 5 that the chooser
        // reports.
        fight_.reqLineUp(0);
    }
}

void PvpAttackView::showChooseLayout() {
    addAt<ChooseLayoutLayer>(kChooser.z, kChooser, [this](int formation) { fight_.reqLineUp(formation); });
}

// The order counts: the replay looks enemies up by index, so they are seated first, and the
// actions are filed before the entrance whose end starts the replay.
void PvpAttackView::onFight(const FightActions& actions) {
    initDefPlayer();
    fileActions(actions);
    showDefCards();
}

void PvpAttackView::initDefPlayer() {
    const CardList& defPlayers = mainPlayer().getPvpManager().getEnemyDefTeamPlayer();
    for (const CardPtr& card : defPlayers) {
        MonsterLayer* view = addEnemy("Json/cardTemplate/PvpEnemy.json", card);
        // Null means that the row is full, so the remaining cards would find no seat either.
        if (!view) break;
        view->setPvpMonsterBorder(card->getQuality());
        view->setPvpMonsterGrade(card->getGrade());
    }
}

void PvpAttackView::startNightCatch() {
    chargeIntoDawn([this] { startChasePhase(); });
}

}  // namespace game
