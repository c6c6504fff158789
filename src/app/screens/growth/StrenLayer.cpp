/*
 * Switches between five growth tabs, each with a check box and a panel. Every selection, whether
 * by tap, by the guide or at construction, passes through editTypeCheckBoxSelected, which sets the
 * boxes and calls the tab's show method. That leads to showTab, which hides all panels, shows one
 * and builds its tab if there is none yet. The tab pointers keep what was built, so hidden tabs
 * hold their state.
 */
#include "app/screens/growth/StrenLayer.h"

#include "app/screens/growth/AssistFightLayer.h"
#include "app/screens/growth/StrenCardLayer.h"
#include "app/screens/growth/StrenChgLayer.h"
#include "app/screens/growth/StuntTrainLayer.h"
#include "app/screens/growth/TrainLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr int kZ = 10;
// The order must follow StrenTab, as indexOf turns a tab into a position here: ASSIST is 3, so it
// uses position 2, Panel_Break and CheckBox_Break.
constexpr std::array kTabNames{"Stren", "Stunt", "Break", "Train", "StrenChg"};

size_t indexOf(StrenTab tab) {
    return static_cast<size_t>(tab) - 1;
}

}  // namespace

StrenLayer::StrenLayer() : AnimatedLayer("Json/GameBaseLayer/StrenLayer.json", HubState::STREN, kZ) {
    for (size_t i = 0; i < kTabs; ++i) {
        panels_[i] = &get(formatText("Panel_%s", kTabNames[i]));
        checkButtons_[i] = &get<CheckBox>(formatText("CheckBox_%s", kTabNames[i]));
        onButton(*checkButtons_[i], [this, i] { editTypeCheckBoxSelected(static_cast<StrenTab>(i + 1)); });
    }
    // This has to follow the loop, since it uses all the boxes and panels stored there.
    editTypeCheckBoxSelected(StrenTab::STREN);
}

void StrenLayer::editTypeCheckBoxSelected(StrenTab tab) {
    for (size_t i = 0; i < kTabs; ++i) checkButtons_[i]->setSelected(i == indexOf(tab));
    switch (tab) {
        case StrenTab::STREN: return showStrenLayer();
        case StrenTab::STUNT: return showAbilityTrainLayer();
        case StrenTab::ASSIST: return showAssistFightLayer();
        case StrenTab::TRAIN: return showTrainLayer();
        case StrenTab::CHG: return showStrenChgLayer();
    }
}

void StrenLayer::hideAllLayer() {
    for (Node* panel : panels_) panel->hide();
}

// The definition can stay here because the template is private and its callers are below, where
// the tab types are complete; the header only declares them.
template <class Tab>
void StrenLayer::showTab(StrenTab tab, Tab*& layer) {
    hideAllLayer();
    Node& panel = panels_[indexOf(tab)]->show();
    if (!layer) layer = &panel.add<Tab>();
}

void StrenLayer::showStrenLayer() {
    // On the first selection there is nothing to reset, and showTab builds the tab.
    if (strenCardLayer_) strenCardLayer_->reset();
    showTab(StrenTab::STREN, strenCardLayer_);
}

void StrenLayer::showAbilityTrainLayer() {
    showTab(StrenTab::STUNT, abilityTrainLayer_);
}

void StrenLayer::showAssistFightLayer() {
    showTab(StrenTab::ASSIST, assistFightLayer_);
}

void StrenLayer::showTrainLayer() {
    showTab(StrenTab::TRAIN, trainLayer_);
}

void StrenLayer::showStrenChgLayer() {
    showTab(StrenTab::CHG, strenChgLayer_);
}

void StrenLayer::onEnterActionEnded() {
    const auto* hook = guideManager().hook("growth.trainTab");
    if (!hook) return;
    guideManager().guideByStep(hook->firstStep,
                               {{&get("CheckBox_Train"), [this] { editTypeCheckBoxSelected(StrenTab::TRAIN); }}});
}

}  // namespace game
