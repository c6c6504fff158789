/*
 * Lists one gift per row of the level-up table and lets the player claim those whose level is
 * reached. The rows take their state and progress from stateOf and drawGoal; claim sends a
 * request, and the answer comes back as an LVGIFTDATA event to onLvGiftRes.
 */
#include "app/screens/rewards/LvUpGiftLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/LvGiftData.h"
#include "app/shell/Globals.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

// The gift that the guide's first step claims, by id.
constexpr int kGuideGift = 1;

}  // namespace

LvUpGiftLayer::LvUpGiftLayer()
    : GiftListLayer(
          {.layout = "Json/GiftLayer/LvUpGift.json", .rowLayout = "Json/GiftLayer/LvUpGiftItem.json", .armScale = 0.2f},
          giftsOf(LvGiftData::getLvUpGiftDef(), &db::LevelupRewardDef::level)),
      data_(mainPlayer().getLvUpGiftData()) {}

void LvUpGiftLayer::onEnter() {
    whileEntered(
        data_.addEventListener(LvGiftData::LVGIFTDATA, [this](bool isAcceptance) { onLvGiftRes(isAcceptance); }));
}

void LvUpGiftLayer::onEntered() {
    const auto* hook = guideManager().hook("levelGift.claim");
    if (!hook) return;
    const GuideEntry firstGift{&list().get("GetBtn"), ifAlive([this] { claim(kGuideGift); })};
    guideManager().guideByStep(hook->firstStep, {firstGift, toolBarEntry()});
}

ClaimState LvUpGiftLayer::stateOf(const Gift& gift) const {
    return claimStateOf(mainPlayer().getLv() >= gift.goal, data_.isGiftAlreadyAccept(gift.id));
}

void LvUpGiftLayer::drawGoal(Node& row, const Gift& gift) {
    drawProgress(row, gift, mainPlayer().getLv());
}

void LvUpGiftLayer::claim(int giftId) {
    data_.reqAcceptGift(giftId);
}

// Runs for each LVGIFTDATA event; the claim is confirmed only when the event reports an
// acceptance.
void LvUpGiftLayer::onLvGiftRes(bool isAcceptance) {
    updateGiftBarInfo();
    if (isAcceptance) confirmClaim();
}

}  // namespace game
