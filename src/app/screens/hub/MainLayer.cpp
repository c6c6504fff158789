/*
 * Builds the home screen: the team leader's portrait, the buttons that lead to the other screens,
 * and the red dots that call for attention. The layout's timelines move the portrait in on entry
 * and answer a tap on it. Most buttons ask the app to open a screen, some after a feature gate has
 * been passed, while the fight button opens a panel on this layer. The dots are polled from the
 * player's data, so nothing has to report a change.
 */
#include "app/screens/hub/MainLayer.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/SevenDayData.h"
#include "app/screens/hub/GameNoticeLayer.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/screens/hub/MainScene.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/FeatureGates.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kHomeZ = 12;
constexpr int kLayoutZ = 2;
constexpr int kNoticeZ = 100;
constexpr double kRedDotInterval = 1;
constexpr double kReactionTime = 2.5;
constexpr int kFightEffectCount = 2;

}  // namespace

MainLayer::MainLayer()
    : BaseLayer(HubState::MAIN, kHomeZ),
      layout_(addAt<Layout>(kLayoutZ, "Json/MainFrame/MainFrame.json")),
      recruitRed_(get("Button_Recruit/TipsIcon")),
      spiritRed_(get("Button_Spirit/TipsIcon")),
      signInRed_(get("Button_SignIn/TipsIcon")),
      sevenDayRed_(get("Button_SevenDay/TipsIcon")) {
    addPortrait();
    addButtons();

    loadArmatureFile("effect/chuji/chuji.anim.json");
    Node& fight = get("Button_Fight");
    for (int i = 0; i < kFightEffectCount; ++i) fight.add<Armature>("new chuzheng").setPosition(fight.size().center());

    get("Button_SevenDay").setVisible(!mainPlayer().getSevenDayGiftData().isActivityEnd());
    every(kRedDotInterval, [this] { showRedDots(); });
}

void MainLayer::onEnter() {
    BaseLayer::onEnter();
    // Entering comes after the constructor has made the portrait visible, so this has the last
    // word while a guide is active.
    if (guideManager().isActive()) get("RolePic").hide();
}

void MainLayer::onEnterAction() {
    get("RoleTouchPanel").setTouchEnabled(false);
    // The portrait takes no taps until it has moved in, since a tap would start another timeline
    // in the middle of the move. Without a leader it stays untouchable afterwards too.
    layout_.play("move", [this] {
        layout_.play("zoom");
        get("RoleTouchPanel").setTouchEnabled(hasPortrait_);
    });
}

void MainLayer::addPortrait() {
    const CardPtr leader = mainPlayer().getCardManager().getImportTeamLeader();
    hasPortrait_ = leader != nullptr;
    // Without a team leader the picture is empty and the portrait hidden, but the tap handler is
    // set all the same. onEnterAction() decides whether taps get through.
    const std::string picture = leader ? Common::getHugeIconPathById(leader->getIconId()) : "";
    image("RolePic").setTexture(picture).setVisible(hasPortrait_);
    image("RolePicEffect").setTexture(picture).hide();
    get("RoleTouchPanel").onTap([this] { onPortraitTapped(); });
}

void MainLayer::onPortraitTapped() {
    // The layout's timelines are what moves the portrait.
    layout_.stop("zoom");
    get("RolePicEffect").show();
    layout_.play("touchZoom");
    // The earlier timer must go first, or it would cut the new reaction short. With taps at 0 and
    // 1 seconds, the effect ends at 3.5 and not at 2.5.
    reaction_.cancel();
    reaction_ = after(kReactionTime, [this] {
        get("RolePicEffect").hide();
        layout_.play("zoom");
    });
}

void MainLayer::addButtons() {
    onButton(get("Button_Book"), [] { app().enterCardBookScene(); });
    onButton(get("Button_Spirit"), [] { app().enterExecutionLayer(); });
    onButton(get("Button_FirstPay"), [] { app().enterGiftScene(GiftTab::FIRST_CHARGE); });
    onButton(get("Button_Gift"), [] { app().enterGiftScene(GiftTab::LVUP); });
    onButton(get("Button_Fight"), [this] { showAttackLayer(); });
    onButton(get("Button_Chapter"), [] { app().enterNorBattleLayer(); });
    onButton(get("Button_Arena"), [] {
        // The gate is checked at the tap and not when the button is built, so a feature unlocked
        // in the meantime opens without a rebuild.
        if (passGate(FeatureUnlock::PVP)) app().enterPvpLayer();
    });
    onButton(get("Button_Explore"), [] {
        if (passGate(FeatureUnlock::EXPLORE)) app().enterExploreScene();
    });
    onButton(get("Button_GameNotice"), [this] { addAt<GameNoticeLayer>(kNoticeZ); });
    onButton(get("Button_SignIn"), [] { app().enterSignInLayer(); });
    onButton(recruitBtn(), [] { app().enterRecruitCardScene(); });
    onButton(get("Button_ExchangeCard"), [] { app().enterCardScoreLayer(); });
    onButton(get("Button_Fund"), [] { app().enterFundLayer(); });
    onButton(get("Button_MonthCard"), [this] {
        if (!isLayerExist("MonthCardLayer")) app().enterMonthCardLayer();
    });
    onButton(get("Button_SevenDay"), [this] {
        if (!isLayerExist("SevenDayActivityLayer")) app().enterSevenDayGiftLayer();
    });
    onButton(get("Button_Forge"), [this] {
        // The gate comes first, so a tap that it turns away does not change the name that
        // isLayerExist() remembers.
        if (passGate(FeatureUnlock::FORGE) && !isLayerExist("ForgeScene")) app().enterForgeScene();
    });
}

void MainLayer::showAttackLayer() {
    attackPanel().show();
    // The tool bar is told only when this layer stands in a MainScene that has one. The panel
    // opens either way.
    if (auto* hub = dynamic_cast<MainScene*>(scene()); hub && hub->uiToolBar()) hub->uiToolBar()->onAttackPanelOpened();
    layout_.play("enterAttack");
}

void MainLayer::showRedDots() {
    const MainPlayer& player = mainPlayer();
    recruitRed_.setVisible(player.isTimeToFreeRecruit());
    spiritRed_.setVisible(player.isTimeToGetFreeTili());
    signInRed_.setVisible(player.isTimeToSignIn());
    sevenDayRed_.setVisible(player.getSevenDayGiftData().isGiftReady());
}

// Compares the name with the one from the previous call and then remembers it; no layer is looked
// up. Asking for "MonthCardLayer" twice gives false and then true, and asking for "ForgeScene"
// next gives false again. Each call changes the state, so it must not be repeated within one
// decision.
bool MainLayer::isLayerExist(std::string_view name) {
    return std::exchange(curlayerName_, name) == name;
}

}  // namespace game
