/*
 * Sets the opponent beside the player's attack team and leads into the fight. On entering it draws
 * what the manager already holds, subscribes to its events and asks for the opponent, after which
 * each event redraws its own part. A timer counts the seconds to the next recovered fight. The
 * challenge button only sends a request: the battle opens when the manager reports the entry.
 */
#include "app/screens/arena/PvpSeekLayer.h"

#include "app/data/Model.h"
#include "app/data/arena/PvpManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/ReconnectManager.h"
#include "app/data/login/TimeManager.h"
#include "app/screens/arena/PvpLayer.h"
#include "app/screens/arena/PvpWidgets.h"
#include "app/screens/arena/SearchingLayer.h"
#include "app/screens/cards/picker/CardPvpSelLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMaxFights = 5;

}  // namespace

PvpSeekLayer::PvpSeekLayer() : PvpPanel("Json/Pvp/SeekEnemyUI.json") {
    const ButtonFeel feel{.sound = SOUNDS_FX::RETURNBTN};
    onButton(
        get("Button_Back"), [this] { arenaLayer().showMainLayer(); }, feel);
    onButton(
        get("Button_Fight"), [this] { challenge(); }, feel);
    onButton(
        get("Button_ChgEnemy"), [this] { changeEnemy(); }, feel);
    onButton(get("AddFightNumBtn"), [this] { offerFights(); });
    onSlotTapped(get("PanelFight_AtkTeam"), [this](Wid wid) { openPicker(wid); });
}

void PvpSeekLayer::onEnter() {
    refreshFightCount();
    drawAttackSide();
    drawOpponent();
    whileEntered(pvp().addEventListener(PVP_EVENT::UPDATE_ENEMYINFO, [this] {
        // Of the handlers set here this one alone ends the re-sender, because it brings the data
        // that requestData asked for.
        reconnectManager().stopCustomReconnect();
        drawOpponent();
    }));
    whileEntered(
        pvp().addEventListener(PVP_EVENT::ENTER_PVP, [this](const PvpEntry& entry) { startFight(entry.spy); }));
    whileEntered(pvp().addEventListener(PVP_EVENT::UPDATE_TEAM, [this] { drawAttackSide(); }));
    whileEntered(pvp().addEventListener(PVP_EVENT::ALL_INFO, [this] { refreshFightCount(); }));
    requestData();
    every(1, [this] { tick(); });
}

void PvpSeekLayer::onExit() {
    // The base cancels the re-sender, which this override would otherwise leave running.
    PvpPanel::onExit();
    // Each entry starts a new timer, so the old one has to end here or the ticks would pile up.
    stopAllTimers();
}

void PvpSeekLayer::requestData() {
    requestUntilAnswered(&PvpManager::reqDefenceInfo);
}

void PvpSeekLayer::drawAttackSide() {
    const CardList team = pvp().getAtkTeam();
    label("Label_AtkTotalLv").setText(totalLevel(team));
    drawTeam(get("PanelFight_AtkTeam"), team);
}

void PvpSeekLayer::drawOpponent() {
    const int changes = pvp().getPvpInfo().chgNum;
    Sprite& changeCount = image("Image_ChgCount");
    // The count is a numbered picture. At zero it is hidden and no texture is asked for.
    changeCount.setVisible(changes > 0);
    if (changes > 0) changeCount.setTexture(formatText("Json/Pvp/SeekEnemyRes/cs%d.png", changes));

    const EnemyInfo& enemy = pvp().getEnemyInfo();
    label("Label_Name").setForeignText(enemy.name);
    drawRecord(*this, enemy.winNum, enemy.failNum, enemy.winRate, enemy.gloryAward);
    label("RankFNT").setText(rankText(enemy.top));
    image("medalPic").setTexture(tierBadge(enemy.pvpLv)).show();
    image("titlePic").setTexture(tierTitle(enemy.pvpLv));

    const CardList& team = pvp().getEnemyDefTeamPlayer();
    Node& panel = get("PanelFight_DefTeam");
    label("Label_DefTotalLv").setText(totalLevel(team));
    drawTeam(panel, team);
    // drawTeam only empties the places without a card. Here they are hidden altogether: a team of
    // 4 leaves Slot_1 to Slot_4 visible.
    for (int number = 1; number <= static_cast<int>(CardManager::kTeamSize); ++number) {
        teamSlot(panel, number).setVisible(number <= std::ssize(team));
    }
}

void PvpSeekLayer::refreshFightCount() {
    // The countdown must be read first, as the choice below depends on it.
    readCountdown();
    const int fights = pvp().getPvpInfo().fightNum;
    // The countdown takes the place of the fight count only when no fight is left and the recovery
    // still lies ahead. With 0 fights and 90 seconds to go the clock shows. With 2 fights the
    // count shows, while the clock behind it goes on being updated.
    const bool isWaiting = fights <= 0 && recoverFightNumLeftSecond_ > 0;
    get("Image_TimeTickBg").setVisible(isWaiting);
    get("CanFightTimes").setVisible(!isWaiting);
    label("CanFightNum").setText(formatText("%d/%d", fights, kMaxFights));
    if (isWaiting) get<Button>("AddFightNumBtn").setEnabled(true);
}

void PvpSeekLayer::readCountdown() {
    // Held at zero once the server's time has passed the recovery time: 1000 against 1003 gives 0,
    // not -3. The tick relies on this, as it compares with exactly 0.
    recoverFightNumLeftSecond_ = std::max<int64_t>(pvp().getFightNumRecoverTime() - timeManager().getSvrTime(), 0);
    label("Label_TimeBMFont").setText(formatDuration(recoverFightNumLeftSecond_));
}

void PvpSeekLayer::tick() {
    // Zero means that nothing is being counted. The second check can therefore succeed only on the
    // tick that reaches zero, and the page is refreshed once per countdown.
    if (recoverFightNumLeftSecond_ == 0) return;
    readCountdown();
    if (recoverFightNumLeftSecond_ == 0) refreshFightCount();
}

void PvpSeekLayer::openPicker(Wid wid) {
    // This page shows only the attack team, so the pick needs no choice between the two edit
    // methods.
    const auto onPicked = [](const CardSelLayer::Result& pick) { pvp().editAtkTeam(pick.teamWid, pick.pkgWid); };
    addAt<CardPvpSelLayer>(PvpLayer::kPickerZ, wid, onPicked, CardPvpSelLayer::TEAM_SIZE::ATK);
}

void PvpSeekLayer::changeEnemy() {
    if (pvp().getPvpInfo().chgNum <= 0) return toast(PVP_MSG::CHGENEMY_NOT_ENOUGH);
    // The page has its own cover, apart from the arena layer's, and keeps it after the first use.
    if (!searchingLayer_) searchingLayer_ = &addAt<SearchingLayer>(PvpLayer::kSearchingZ);
    // The request for another opponent leaves only when the second of searching is over.
    searchingLayer_->search([] { pvp().reqChgEnemy(); });
}

void PvpSeekLayer::offerFights() {
    runningScene().showConfirmBox(*this, PVP_MSG::BUY_FIGHT_NUM, [] { pvp().reqBuyFightNum(); });
}

void PvpSeekLayer::challenge() {
    // The fights are checked before the team, so a player who lacks both is told about the fights.
    if (pvp().getPvpInfo().fightNum <= 0) return toast(PVP_MSG::CHALLENGE_NOT_ENOUGH);
    if (pvp().getAtkTeam().empty()) return toast(PVP_MSG::EMPTY_FIGHT_CARD);
    // Names the opponent by the same ladder position that drawOpponent shows as the rank.
    pvp().reqEnterPvp(pvp().getEnemyInfo().top);
}

void PvpSeekLayer::startFight(int spy) {
    // Brings the count on this page up to date before the battle covers it.
    refreshFightCount();
    app().pushPvpAttackView(spy);
    // The switch waits under the battle, so the player comes back to the new record.
    arenaLayer().showMainLayer();
}

}  // namespace game
