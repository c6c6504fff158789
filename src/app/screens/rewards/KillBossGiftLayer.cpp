/*
 * Lists the rewards for killing bosses as a gift list whose goal is a section id. The base class
 * builds and redraws the rows, while this layer reads the claim state from the gift data and sends
 * the claim. Gift events reach the base through onGiftRes while the layer is entered.
 */
#include "app/screens/rewards/KillBossGiftLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/shell/Globals.h"
#include "db/GiftTables.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

/// Elite chapter 501 is shown as chapter 1.
constexpr int kEliteChapterBase = 500;

}  // namespace

KillBossGiftLayer::KillBossGiftLayer()
    : GiftListLayer({.layout = "Json/GiftLayer/OHGiftLayer.json",
                     .rowLayout = "Json/GiftLayer/KillBossGiftItem.json",
                     .armScale = 0.24f},
                    giftsOf(db::bossKillRewardDef, &db::BossKillRewardDef::sectionid)),
      data_(mainPlayer().getGiftDataManager()) {
    // The layout is OHGiftLayer.json, so the title has to be replaced for this tab.
    image("TitlePic").setTexture("Json/GiftLayer/killBoss/zhanshatitle.png");
    data_.reqGiftInfo();
}

void KillBossGiftLayer::onEnter() {
    whileEntered(
        data_.addEventListener(EVENT_CODE::GIFT_INFO, [this](const GiftInfoChange& change) { onGiftRes(change); }));
}

ClaimState KillBossGiftLayer::stateOf(const Gift& gift) const {
    return claimStateOf(data_.isKillBossGiftAcceptable(gift.id), data_.isKillBossGiftAlreadyGet(gift.id));
}

void KillBossGiftLayer::drawGoal(Node& row, const Gift& gift) {
    // The last digit of the id is the section and the rest is the chapter: 5013 gives 501 - 500 =
    // 1 and 3, so chapter 1, section 3.
    row.label("ChapterBMLabel").setText(gift.goal / 10 - kEliteChapterBase);
    row.label("SectionBMLabel").setText(gift.goal % 10);
    // Set in both cases, so that redrawing a row after its claim replaces the earlier picture.
    row.image("KillBossFlag")
        .setTexture(stateOf(gift) == ClaimState::Claimed ? "Json/GiftLayer/killBoss/yizhansha.png"
                                                         : "Json/GiftLayer/killBoss/bounty.png");
}

void KillBossGiftLayer::claim(int giftId) {
    data_.reqGiftReward(GiftOp::REWARD, GiftKind::BOSS_KILL, giftId);
}

}  // namespace game
