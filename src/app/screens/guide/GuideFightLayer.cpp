#include "app/screens/guide/GuideFightLayer.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/guide/NewPlayer.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"

namespace game {
namespace {

constexpr int kChapter = 701;
constexpr int kSection = 7011;
constexpr int kTeam = 1;

}  // namespace

GuideFightLayer::GuideFightLayer()
    : answers_(mainPlayer().getLevelManager().addEventListener(
          LevelManager::kAnyTollgateAnswer, [this](const TollgateAnswer& answer) { onStartGuideLevelRes(answer); })) {
    onStartSection();
}

void GuideFightLayer::onStartSection() {
    mainPlayer().getLevelManager().sendEnterSection(kSection, kTeam);
}

void GuideFightLayer::onStartGuideLevelRes(const TollgateAnswer& answer) {
    initGuidTeam(mainPlayer().getCardManager());
    if (answer.kind != TollgateAnswer::Kind::ENTER) return;
    // Even a refusal opens the map: the screen is black by now, and a retreat from the map starts the story over.
    answers_ = {};
    app().pushLevelSelScene(kChapter, kSection, kTeam, true);
}

}  // namespace game
