/*
 * Keeps the toolbar's tabs, status bar and red dots in step with the game. A tap runs through
 * onTabTapped, which lights the tab first and then asks the app for the layer. A change from
 * elsewhere arrives as the layer manager's event, or through followHubState, and goes to
 * onButtonSelected. Both ways meet in onToolBarBtnSelected, which records the tab in lit_ and
 * locks the boxes for a moment.
 */
#include "app/screens/hub/MainMenuLayer.h"

#include "app/data/Percent.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/MissionManager.h"
#include "app/screens/hub/GameSettingLayer.h"
#include "app/screens/hub/MainLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

// tab() finds a state's slot as its value minus 1, so these seven values must lie between 1 and 7;
// a state outside that range makes at() throw. The constructor fills the box pointers that the
// other methods use unchecked.
constexpr std::array kTabs = {HubState::MAIN, HubState::TEAM, HubState::CURE, HubState::STREN,
                              HubState::TASK, HubState::SHOP, HubState::MANOR};
constexpr int kSettingsZ = 2;
constexpr double kLockTime = 1;
constexpr double kRedDotInterval = 1;

}  // namespace

MainMenuLayer::MainMenuLayer() {
    setName(kToolBarName);
    add<Layout>("Json/MainFrame/MainMenuLayer.json");

    onToolBarUpdate();
    label("PlayerName").setFont(TTF_FILE::HEADING).setForeignText(mainPlayer().getName());
    label("PlayerVipFont").setText(mainPlayer().getVip());

    for (const HubState state : kTabs) {
        CheckBox& box = get<CheckBox>(toolBarTabName(state)).onChange([this, state](bool) { onTabTapped(state); });
        box.setTag(static_cast<int>(state));
        tab(state).box = &box;
    }
    onButton(get("ExtraBuyButton"), [] { app().enterMallLayer(); }, {.lockFor = kLockTime});
    // Built on the first tap, as the toolbar comes with every hub screen and the settings are seldom opened.
    onButton(get("Mask"), showMadeOnFirstTap([this]() -> Node& { return addAt<GameSettingLayer>(kSettingsZ); }));

    cureRed_ = &get("newCure");
    taskRed_ = &get("newTask");
    mainPlayer().getCardManager().newCureJudge();
    setTips();
    // The dots are polled, so a new card or finished task can take up to a second to show.
    every(kRedDotInterval, [this] { setTips(); });
}

void MainMenuLayer::onEnter() {
    whileEntered(
        layerManager().addEventListener(LayerManager::EVENT, [this](HubState state) { onButtonSelected(state); }));
    whileEntered(mainPlayer().addEventListener(EVENT_CODE::UPDATEROLE, [this] { onToolBarUpdate(); }));
    // Reads the present state once by hand, since the listener hears only changes made after it
    // was added.
    onButtonSelected(layerManager().getLayerState().value_or(HubState::CLEAR));
}

void MainMenuLayer::onTabTapped(HubState state) {
    app().playSound(SOUNDS_FX::NORMALBTN);
    if (!tabThrottle_.accept()) {
        // The box has already ticked itself when this runs, so a tap that comes too soon must be
        // unticked again.
        tab(state).box->setSelected(false);
        return;
    }
    // Home tapped while the home layer is already there just closes the fight panel and brings the
    // Manor tab back. During a swap that layer may be on its way out, so the tap goes on to the
    // full change as well.
    if (MainLayer* home = state == HubState::MAIN && runningHub() ? runningHub()->outLayer<MainLayer>() : nullptr) {
        home->attackPanel().hide();
        tab(HubState::MANOR).box->show();
        tab(HubState::MAIN).box->setSelected(true).setTouchEnabled(false);
        if (!runningHub()->isSwapping()) return;
    }
    onToolBarBtnSelected(state);
    // Sent before enterTab, so that listeners can clear the old layer's popups before the new one
    // opens.
    dispatchEvent(kLayerChange);
    app().enterTab(state);
}

void MainMenuLayer::onAttackPanelOpened() {
    tab(HubState::MANOR).box->hide();
    // lit_ stays as it was, so a later followHubState in the same state finds nothing to correct
    // and leaves Home dark and tappable.
    tab(HubState::MAIN).box->setSelected(false).setTouchEnabled(true);
}

void MainMenuLayer::followHubState() {
    const HubState state = layerManager().getLayerState().value_or(HubState::CLEAR);
    if (state != lit_) onButtonSelected(state);
}

void MainMenuLayer::onToolBarBtnSelected(HubState lit) {
    lit_ = lit;
    for (const HubState state : kTabs) {
        Tab& entry = tab(state);
        // Drops the timer of the previous change. Going from MAIN to TEAM within a second, TEAM's
        // old timer would otherwise make the newly lit tab tappable. The lit tab gets no new timer
        // and stays locked; CLEAR is no tab, so it lights none and unlocks all seven.
        entry.unlocking.cancel();
        entry.box->setSelected(state == lit).setTouchEnabled(false);
        if (state != lit) entry.unlocking = after(kLockTime, [box = entry.box] { box->setTouchEnabled(true); });
    }
}

void MainMenuLayer::onButtonSelected(HubState state) {
    tab(HubState::MANOR).box->setVisible(state == HubState::MAIN);
    onToolBarBtnSelected(state);
}

void MainMenuLayer::onToolBarUpdate() {
    const MainPlayer& player = mainPlayer();
    label("PlayerLvFont").setText(player.getLv());
    get<ProgressBar>("PlayerExpBar").setPercent(barPercent(player.getExp(), player.getMaxExp()));
    label("PlayerGoldFont").setText(player.getGoldNum());
    label("PlayerPebbleFont").setText(player.getShuijingNum());
    label("PlayerDiamondFont").setText(player.getDiamond());
    label("BarProgressDesc").setText(formatText("%d/%d", player.getPhyStrenNum(), player.getPhyStrenMax()));
    get<ProgressBar>("SpiritBar").setPercent(barPercent(player.getPhyStrenNum(), player.getPhyStrenMax()));
}

void MainMenuLayer::setTips() {
    cureRed_->setVisible(mainPlayer().getCardManager().isNewCureCard());
    taskRed_->setVisible(mainPlayer().getMissionManager().isNewFiniTask());
}

}  // namespace game
