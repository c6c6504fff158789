#include "app/screens/guide/GuideFightLayer.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/guide/NewPlayer.h"
#include "app/net/Net.h"
#include "app/shell/Screen.h"
#include "proto/campaign.pb.h"

namespace game {
namespace {

constexpr int kChapter = 701;
constexpr int kSection = 7011;
constexpr int kTeam = 1;

}  // namespace

GuideFightLayer::GuideFightLayer()
    : answers_(net().addEvent(MSG_TYPE::TOLLGATE_RES, this, &GuideFightLayer::onStartGuideLevelRes)) {
    onStartSection();
}

void GuideFightLayer::onStartSection() {
    mainPlayer().getLevelManager().sendEnterSection(kSection, kTeam);
}

void GuideFightLayer::onStartGuideLevelRes(const cs::CsTollgateRes& answer) {
    initGuidTeam(mainPlayer().getCardManager());
    if (answer.msgtype() != cs::SVR_TG_SECTION_ENTER) return;
    // Even a refusal opens the map: the screen is black by now, and a retreat from the map starts the story over.
    answers_ = {};
    app().pushLevelSelScene(kChapter, kSection, kTeam, true);
}

}  // namespace game
