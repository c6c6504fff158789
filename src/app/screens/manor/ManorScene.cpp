/*
 * Runs the manor: four building panels, of which one is shown at a time, over a model that talks
 * to the server. Entry asks for the data, and the model's updates come to onManorRes, which plays
 * a display or redraws the open panel. A ticker follows the countdowns of all panels and plays the
 * level-up when one ends.
 */
#include "app/screens/manor/ManorScene.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/Session.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "engine/host/FigureRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLayoutZ = 100;
constexpr int kToolBarZ = 100;
constexpr int kFigureZ = 22;
constexpr int kFigureTextures = 2;
constexpr double kSettleDelay = 0.5;

}  // namespace

// The panels keep references to manor_ and the displays to layout_, so both must be constructed
// before them.
ManorScene::ManorScene()
    : manor_(net(), mainPlayer().record(), app().session()),
      layout_(addAt<Layout>(kLayoutZ, "Json/Manor/Manor.json")),
      castle_(get("Panel_Castle"), manor_, Manor::Type::CASTLE),
      stope_(get("Panel_Stope"), manor_, Manor::Type::STOPE),
      command_(get("Panel_Command"), manor_),
      studio_(get("Panel_Studio"), manor_),
      displays_(layout_) {
    get("Role").hide();
    get("ManorBg").hide();
    // Both layouts fit themselves to the screen: the grounds cover it and the buildings lie inside it.
    add<Layout>("Json/Manor/ManorBackdrop.json");

    showCastlePanel();
    after(kSettleDelay, [this] {
        showCastlePanel();
        createFigureSprite("figure/texture_%02d.png", kFigureTextures, "figure/nvpu.model", "figure/nvpu.motion",
                           kFigureZ);
    });

    onButton(get("Button_Castle"), [this] { showCastlePanel(); });
    onButton(get("Button_Stope"), [this] { showStopePanel(); });
    onButton(get("Button_Command"), [this] { showCommandPanel(); });
    onButton(get("Button_Studio"), [this] { showStudioPanel(); });
    get<Button>("Button_Church").setEnabled(false);
    get<Button>("Button_Train").setEnabled(false);
    addAt<MainMenuLayer>(kToolBarZ);
    ticker_.start(*this, [this] { tick(); });
}

void ManorScene::onEnter() {
    layout_.play("ShowBubble", [this] { layout_.play("BubbleMove"); });
    manor_.infoReq();
    whileEntered(manor_.addEventListener(EVENT_CODE::MANOR_UPDATE, [this](Manor::MsgType kind) {
        onManorRes(kind);
        // Comes after the handler, which may have reopened a panel and so hidden its countdown.
        ticker_.tickSoon();
    }));
    layerManager().setState(HubState::MANOR);
}

BuildingPanel* ManorScene::openPanel() {
    // At most one panel is open, because showPanel closes them all first; the first one found is
    // the answer.
    for (BuildingPanel* panel : panels()) {
        if (panel->isOpen()) return panel;
    }
    return nullptr;
}

void ManorScene::showPanel(BuildingPanel& panel) {
    resetAllPanel();
    panel.open();
    // An opened panel hides its countdown until the tick shows it again.
    ticker_.tickSoon();
}

void ManorScene::resetAllPanel() {
    for (BuildingPanel* panel : panels()) panel->close();
}

void ManorScene::updateShownLayer() {
    // Opening the open panel again refills it from the model. With none open there is nothing to
    // redraw.
    if (BuildingPanel* panel = openPanel()) panel->open();
}

void ManorScene::tick() {
    for (BuildingPanel* panel : panels()) {
        // Closed panels count too, so an upgrade that ends out of sight is still shown. If two end
        // in the same tick, the later one in the list replaces the other's display.
        if (panel->tickUpgrade()) displays_.showLvUpSucLayer(panel->building());
    }
    studio_.tickMake();
}

void ManorScene::onManorRes(Manor::MsgType kind) {
    using enum Manor::MsgType;
    switch (kind) {
        case MONEY: displays_.showGetAwardLayer(MoneyType::kGold, manor_.getCastleInfo().collectGoldNum); break;
        case SHUIJING: displays_.showGetAwardLayer(MoneyType::kCrystal, manor_.getStopeInfo().collectPebbleNum); break;
        // With no panel open the castle's picture is used. The redraw below hides the open panel's
        // countdown, so the next tick does not play the same level-up twice.
        case CD: displays_.showLvUpSucLayer(openPanel() ? openPanel()->building() : Manor::Type::CASTLE); break;
        case FORGE: studio_.updateForgeInfo(); break;
        case FORGE_FINISH: showMessageBox(MESSAGE_TIPS::GET_SUCCESS); break;
        // Returns at once, because showCommandPanel has already filled the panel from the model.
        case LINEUP: showCommandPanel(); return displays_.showLineUpLvUpLayer(command_.lineUpSel());
        case QUERY:
        // These two need no display, just the redraw that follows.
        case LEVELUP: break;
    }
    updateShownLayer();
}

}  // namespace game
