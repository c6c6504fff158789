#include "app/screens/growth/StrenLayer.h"

#include "app/screens/growth/AssistFightLayer.h"
#include "app/screens/growth/StrenCardLayer.h"
#include "app/screens/growth/StrenChgLayer.h"
#include "app/screens/growth/StuntTrainLayer.h"
#include "app/screens/growth/TrainLayer.h"
#include "app/shell/Screen.h"
#include "app/shell/guide/GuideManager.h"

namespace game {
namespace {

constexpr int kZ = 10;
constexpr std::array kTabNames{"Stren", "Stunt", "Break", "Train", "StrenChg"};
constexpr float kShortScreen = 960;
constexpr float kDrawnHeight = 1136;
constexpr int kTrainingEpisode = 17;
constexpr int kTrainingTabStep = 35;

}  // namespace

StrenLayer::StrenLayer() : AnimatedLayer("Json/GameBaseLayer/StrenLayer.json", HubState::STREN, kZ) {
    for (size_t i = 0; i < kTabs; ++i) {
        panels_[i] = &get(formatText("Panel_%s", kTabNames[i]));
        checkButtons_[i] = &get<CheckBox>(formatText("CheckBox_%s", kTabNames[i]));
        onButton(*checkButtons_[i], [this, i] { editTypeCheckBoxSelected(static_cast<StrenTab>(i + 1)); });
    }
    editTypeCheckBoxSelected(StrenTab::STREN);
    if (screenSize().height == kShortScreen) {
        layout().setAnchor({0.5f, 0.5f}).setPosition(screenCenter()).setScale(kShortScreen / kDrawnHeight);
    }
}

void StrenLayer::editTypeCheckBoxSelected(StrenTab tab) {
    const size_t selected = static_cast<size_t>(tab) - 1;
    for (size_t i = 0; i < kTabs; ++i) {
        checkButtons_[i]->setSelected(i == selected);
        panels_[i]->setVisible(i == selected);
    }
    Node& panel = *panels_.at(selected);
    if (panel.children().empty()) {
        buildTab(tab, panel);
    } else if (tab == StrenTab::STREN) {
        strenCardLayer_->reset();
    }
}

void StrenLayer::buildTab(StrenTab tab, Node& panel) {
    switch (tab) {
        case StrenTab::STREN: strenCardLayer_ = &panel.add<StrenCardLayer>(); break;
        case StrenTab::STUNT: panel.add<StuntTrainLayer>(); break;
        case StrenTab::ASSIST: panel.add<AssistFightLayer>(); break;
        case StrenTab::TRAIN: panel.add<TrainLayer>(); break;
        case StrenTab::CHG: panel.add<StrenChgLayer>(); break;
    }
}

void StrenLayer::onEnterActionEnded() {
    if (guideManager().episode != kTrainingEpisode) return;
    guideManager().guideByStep(kTrainingTabStep,
                               {{&get("CheckBox_Train"), [this] { editTypeCheckBoxSelected(StrenTab::TRAIN); }}});
}

}  // namespace game
