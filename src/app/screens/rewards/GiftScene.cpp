/*
 * Shows the gift centre as four tabs, each with its own panel, and marks the tabs that have a gift
 * waiting. Selecting a tab hides all the panels, shows the one that belongs to it and creates its
 * layer if the panel is still empty. The red dots are drawn from the data at hand when the scene
 * is built and again on each gift event.
 */
#include "app/screens/rewards/GiftScene.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/data/rewards/LvGiftData.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/screens/rewards/FirstChargeLayer.h"
#include "app/screens/rewards/KillBossGiftLayer.h"
#include "app/screens/rewards/LvUpGiftLayer.h"
#include "app/screens/rewards/OHRecruitGiftLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "config/Assets.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kToolBarZ = 5;
constexpr float kDotPeak = 1.3f;

/// In the order of `GiftTab`.
constexpr std::array kPanels{"Panel_FirstChargeGift", "Panel_CutBoss", "Panel_LvUp", "Panel_OHRecruit"};

}  // namespace

GiftScene::GiftScene(GiftTab tab)
    : gifts_(mainPlayer().getGiftDataManager()),
      layout_(add<Layout>("Json/GiftLayer/GiftLayer.json")),
      tabs_(
          layout_, {"CheckBox_FirstCharge", "CheckBox_Boss", "CheckBox_LvUp", "CheckBox_OH"},
          [this](int tapped) { editTypeCheckBoxSelected(static_cast<GiftTab>(tapped)); }, static_cast<int>(tab)) {
    addAt<Sprite>(kBackgroundZ, "bg/heiye/3.png").setPosition(screenCenter());
    addAt<MainMenuLayer>(kToolBarZ);
    updateTipsIcon();
    app().playSound(SOUNDS_FX::NORMALBTN);
    // Opens the first tab's panel directly. Selecting the same tab again does no harm, because a
    // panel that already has its layer is merely shown.
    editTypeCheckBoxSelected(tab);
    gifts_.reqGiftInfo();
    addBackKeyPadEvent();
}

void GiftScene::onEnter() {
    layerManager().setState(HubState::CLEAR);
    whileEntered(gifts_.addEventListener(EVENT_CODE::GIFT_INFO, [this](const GiftInfoChange&) { onGiftUpdateRes(); }));
}

void GiftScene::addBackKeyPadEvent() {
    onBackKey([] { app().enterMainLayer(); });
}

void GiftScene::editTypeCheckBoxSelected(GiftTab tab) {
    // Hiding everything first means the cases need not know which tab was open before.
    hideAllLayer();
    switch (tab) {
        case GiftTab::FIRST_CHARGE: return showFirstChargeLayer();
        case GiftTab::BOSS: return showCutBossLayer();
        case GiftTab::LVUP: return showLvUpLayer();
        case GiftTab::OH: return showOHLayer();
    }
}

template <class TabLayer>
void GiftScene::showPanel(GiftTab tab) {
    // The tab's value is the index into kPanels, so BOSS must match Panel_CutBoss, and so on. A
    // tab without an entry makes at() throw.
    Node& panel = layout_.get(kPanels.at(static_cast<size_t>(tab))).show();
    // The panel's children are the only record of whether its layer exists. The layout must
    // therefore leave these panels empty, or the layer would not be created.
    if (panel.children().empty()) panel.add<TabLayer>();
}

// clang-format off
void GiftScene::showFirstChargeLayer() { showPanel<FirstChargeLayer>(GiftTab::FIRST_CHARGE); }
void GiftScene::showCutBossLayer() { showPanel<KillBossGiftLayer>(GiftTab::BOSS); }
void GiftScene::showLvUpLayer() { showPanel<LvUpGiftLayer>(GiftTab::LVUP); }
void GiftScene::showOHLayer() { showPanel<OHRecruitGiftLayer>(GiftTab::OH); }
// clang-format on

void GiftScene::hideAllLayer() {
    for (const char* panel : kPanels) layout_.get(panel).hide();
}

void GiftScene::updateTipsIcon() {
    const auto mark = [this](GiftTab tab, bool waiting) {
        // Called for waiting and not waiting alike, so a dot goes out again once its gift has been
        // claimed.
        setPulsing(tabs_.at(static_cast<int>(tab)).get("RedTips"), waiting, kDotPeak, 1);
    };
    mark(GiftTab::FIRST_CHARGE, gifts_.isFirstChargeAcceptable());
    mark(GiftTab::BOSS, gifts_.isKillBossAcceptable());
    // Level gifts are kept in their own data object, apart from the other three, yet their dot is
    // refreshed by the same gift event.
    mark(GiftTab::LVUP, mainPlayer().getLvUpGiftData().isLvUpGiftAcceptable());
    mark(GiftTab::OH, gifts_.isOhAcceptable());
}

}  // namespace game
