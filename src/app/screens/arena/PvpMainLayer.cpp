/*
 * Draws the player's arena record and one of the two teams, and leads on to the store, the rank
 * list and the search for an opponent. Entering subscribes to the manager's events and asks for
 * the full record, whose arrival refills the page, while a team change redraws just the team. One
 * flag picks the team for drawing and for editing, so tab, panel and picker agree.
 */
#include "app/screens/arena/PvpMainLayer.h"

#include "app/data/Model.h"
#include "app/data/Percent.h"
#include "app/data/arena/PvpManager.h"
#include "app/data/login/ReconnectManager.h"
#include "app/screens/arena/PvpLayer.h"
#include "app/screens/arena/PvpWidgets.h"
#include "app/screens/cards/picker/CardPvpSelLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

// The mix depends on the tier's band: tier 5 gives only "liuguang", tier 8 plays "star" with it,
// and tier 13 or higher plays all three.
std::vector<std::string_view> effectsOfTier(int tier) {
    if (tier <= 3) return {"star"};
    if (tier <= 6) return {"liuguang"};
    if (tier <= 9) return {"star", "liuguang"};
    if (tier <= 12) return {"liuguang", "liubian"};
    return {"star", "liuguang", "liubian"};
}

void drawTab(Button& tab, std::string_view picture) {
    tab.setPictures(picture, picture);
}

}  // namespace

PvpMainLayer::PvpMainLayer() : PvpPanel("Json/Pvp/JJCMainUI.json") {
    onButton(get("AtkTeamBtn"), [this] { selectTeam(true); });
    onButton(get("DefTeamBtn"), [this] { selectTeam(false); });
    onButton(get("RankBtn"), [this] { openRankList(); });
    onButton(get("GloryShopBtn"), [this] { arenaLayer().showGloryStoreLayer(); });
    onButton(get("SearchEnemyBtn"), [this] { searchEnemy(); });
    // Both panels share one handler. It needs no word on which team was tapped, because only the
    // shown panel is visible and openPicker reads the same flag.
    for (const char* panel : {"Panel_AtkTeam", "Panel_DefTeam"}) {
        onSlotTapped(get(panel), [this](Wid wid) { openPicker(wid); });
    }
    // Draws from the teams the manager already holds, before any answer has come.
    selectTeam(true);
    addTierEffects();
}

void PvpMainLayer::onEnter() {
    whileEntered(pvp().addEventListener(PVP_EVENT::ALL_INFO, [this] { fillRecord(); }));
    whileEntered(pvp().addEventListener(PVP_EVENT::UPDATE_TEAM, [this] { drawShownTeam(); }));
    // Comes after the subscriptions, so that the answer finds its listener in place.
    requestData();
}

void PvpMainLayer::requestData() {
    requestUntilAnswered(&PvpManager::reqAllPvpInfo);
}

void PvpMainLayer::addTierEffects() {
    loadArmatureFile("effect/duanweitexiao/duanwei.anim.json");
    for (const std::string_view effect : effectsOfTier(pvp().getPvpInfo().pvpLv)) {
        get("BadgeEffects").add<Armature>("duanwei").play(effect).setName(std::string(effect));
    }
}

void PvpMainLayer::fillRecord() {
    // The answer is here, so the re-sender started by requestData must end, or the request would
    // go out again every two seconds.
    reconnectManager().stopCustomReconnect();
    const PvpInfo& info = pvp().getPvpInfo();
    label("RankBMFont").setText(rankText(info.rank));
    drawRecord(*this, info.winNum, info.failNum, info.winRate, info.gloryAward);
    label("CurGloryNum").setText(formatText("%d/%d", info.curGlory, info.maxGlory));
    get<ProgressBar>("GloryBar").setPercent(barPercent(info.curGlory, info.maxGlory));
    label("NeedWinNum").setText(info.winsStillNeeded());
    image("BadgeIcon").setTexture(tierBadge(info.pvpLv)).show();
    image("BadgeName").setTexture(tierTitle(info.pvpLv));
    drawShownTeam();
}

void PvpMainLayer::selectTeam(bool attack) {
    showsAttack_ = attack;
    drawTab(get<Button>("AtkTeamBtn"),
            attack ? "Json/Pvp/MainRes/jingongduiwu_click.png" : "Json/Pvp/MainRes/jingongduiwu_normal.png");
    drawTab(get<Button>("DefTeamBtn"),
            attack ? "Json/Pvp/MainRes/fangshouduiwu_normal.png" : "Json/Pvp/MainRes/fangshouduiwu_click.png");
    get("Panel_AtkTeam").setVisible(attack);
    get("Panel_DefTeam").setVisible(!attack);
    // The panel that has just become visible may hold an older team, as drawShownTeam fills only
    // the one on show.
    drawShownTeam();
}

void PvpMainLayer::drawShownTeam() {
    const CardList team = showsAttack_ ? pvp().getAtkTeam() : pvp().getDefTeam();
    label("Label_TotalLvNum").setText(totalLevel(team));
    drawTeam(get(showsAttack_ ? "Panel_AtkTeam" : "Panel_DefTeam"), team);
}

void PvpMainLayer::openPicker(Wid wid) {
    using enum CardPvpSelLayer::TEAM_SIZE;
    // The edit method is chosen when the picker opens and is captured by value, so the pick goes
    // to the team that was tapped, whatever the flag says later.
    const auto edit = showsAttack_ ? &PvpManager::editAtkTeam : &PvpManager::editDefTeam;
    const auto onPicked = [edit](const CardSelLayer::Result& pick) { (pvp().*edit)(pick.teamWid, pick.pkgWid); };
    arenaLayer().addAt<CardPvpSelLayer>(PvpLayer::kPickerZ, wid, onPicked, showsAttack_ ? ATK : DEF);
}

void PvpMainLayer::searchEnemy() {
    if (pvp().getAtkTeam().empty()) return toast(PVP_MSG::EMPTY_FIGHT_CARD);
    // The page switch is the cover's action, so it starts only when the second of searching is
    // over.
    arenaLayer().showSearchingLayerWithDelay([this] { arenaLayer().showSeekEnemyLayer(); });
}

}  // namespace game
