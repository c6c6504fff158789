/*
 * Shows how far the chosen card has evolved and turns taps into training and upgrade requests.
 * Choosing a card and receiving the UPDATEEVOLVE event both lead to updateTrainUi, which fills the
 * bars and then picks the page: training, or upgrade while one is due. Sending a request redraws
 * nothing; the display waits for the event, and isUpgrading_ remembers which kind of request was
 * sent. Effects run on four armatures of their own, and two tickets hold delayed steps that belong
 * to one card and are cancelled when another is chosen.
 */
#include "app/screens/growth/StrenChgLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/growth/GrowthRules.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/CardBaseDetailLayer.h"
#include "app/screens/cards/picker/EvolveSelLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameArmature.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/EconomyTables.h"
#include "db/GrowthTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPickerZ = 10;
constexpr int kDetailZ = 999;
constexpr int kEffectZ = 5;
constexpr int kBars = 10;
constexpr float kBarWidth = 52;
constexpr double kButtonLock = 0.5;
/// After the start of the last upgrade's effect: when her final form is shown, and when it sparkles.
constexpr double kFinalFormDelay = 0.8;
constexpr double kFinalSparkleDelay = 1.3;
/// After the start of an opening: when its mark shows.
constexpr double kMarkDelay = 0.5;

// Rows are looked up one above the level reached, so level 3 reads row 4. The result is null where
// the table has no such row, and the callers test for that.
const db::CardEvolveLevelDef* levelRow(int evolveLevel) {
    return db::cardEvolveLevelDef.find(evolveLevel + 1);
}

// A card with no training left gets a default price, without asking evolveTrainCost.
EvolveTrainCost priceFor(const PlayerCard& card) {
    return card.isEvolve() ? evolveTrainCost(card.getQuality()) : EvolveTrainCost{};
}

}  // namespace

StrenChgLayer::StrenChgLayer() : GrowthTab("Json/GameBaseLayer/StrenChg.json") {
    onButton(get("ChgRoleBtn"), [this] { showCardSelLayer(); }, {.lockFor = kButtonLock});
    onButton(get("TrainBtn"), [this] { onStrenExpAddReq(); });
    onButton(get("ChgBtn"), [this] { onStrenEvolveReq(); });
    onButton(get("RoleFinalDisplayBtn"), [this] { showDetailAttr(); });

    // The effect file goes in first because addEffect builds its armatures from it. With one
    // armature per effect, the particles can play over the cube. The star needs no position yet,
    // since playStarAni sets it at each play.
    app().getUIEffectManager().addEffectFile("effect/tuibian/tuibian.anim.json");
    starEffect_ = &addEffect({});
    expEffect_ = &addEffect({320, 407});
    finalEffect_ = &addEffect({320, 390});
    particleEffect_ = &addEffect({320, 390});
}

Armature& StrenChgLayer::addEffect(Vec2 position) {
    return get("BaseInfoLayer").addChild(Common::createGameArmature("tuibian", position), kEffectZ);
}

void StrenChgLayer::onEnter() {
    GrowthTab::onEnter();
    whileEntered(cardManager().addEventListener(EVENT_CODE::UPDATEEVOLVE, [this] { onStrenChgRes(); }));
}

void StrenChgLayer::showCardSelLayer() {
    runningScene().addPopup<EvolveSelLayer>(
        kPickerZ, 0, ifAlive([this](const CardSelLayer::Result& result) { onCardSelCallBack(result.pkgWid); }));
}

void StrenChgLayer::onCardSelCallBack(Wid pkgWid) {
    choose(pkgWid);
    const CardPtr card = chosenCard();
    if (!card) return;
    // Both tickets belong to the card shown before. Left running, they would put its pictures or
    // its opened mark over the new card.
    finalPictures_.cancel();
    markOpening_.cancel();
    get("ChgRoleBtnTips").hide();
    // The marks must be set before updateTrainUi, because updateChgLayer takes a hidden mark to
    // mean that the upgrade has just fallen due. A card chosen at level 5 with its upgrade waiting
    // gets mark 5 here, and so no opening.
    for (const int level : db::evolveUpgradeLevels()) {
        get(formatText("ChgOpen%d", level)).setVisible(level <= card->getEvolveInfo().lv);
    }
    updateTrainUi(*card);
}

void StrenChgLayer::showDetailAttr() {
    const CardPtr card = requireCard();
    if (!card) return;
    // Without a final form, when the id is 0 or less, the details of the card itself open.
    const int finalForm = card->getEvolveFinalIcconId();
    runningScene().addAt<CardBaseDetailLayer>(kDetailZ, finalForm > 0 ? finalForm : card->getId());
    get("RoleFinalDisplayBtn").lockTouchFor(kButtonLock);
}

void StrenChgLayer::updateTrainUi(const PlayerCard& card) {
    const EvolveInfo info = card.getEvolveInfo();
    updateExpBar(info);
    image("NamePic")
        .setTexture(Common::getCardNameIconById(card.getGroupId(), Common::CardNameSize::Title))
        .setOpacity(255);
    if (card.isEvolveOpen()) return updateChgLayer(card);

    showTrainExpLayer();
    const EvolveTrainCost price = priceFor(card);
    label("Label_CostNum1").setText(price.gold);
    label("Label_CostNum2").setText(price.crystal);
    // At level 3 these are rows 4 and 5. Where a row is missing, its text is left empty.
    const auto* now = levelRow(info.lv);
    const auto* next = levelRow(info.lv + 1);
    showTips(1, MESSAGE_TIPS::EVOLVE_CUR_EFFECT, now ? now->desc : "");
    showTips(2, MESSAGE_TIPS::EVOLVE_NEXT_EFFECT, next ? next->desc : "");

    // The icon id is copied because the call may come 0.8 seconds later, when the card reference
    // may no longer hold.
    const auto showHer = [this, icon = card.getIconId()] { loadPictures(icon); };
    // A card that can still train gets its pictures at once. For a finished one the cube effect
    // starts first and the pictures follow, even when the card was merely chosen.
    if (card.isEvolve()) return showHer();
    playUpgradeAni();
    finalPictures_ = after(kFinalFormDelay, showHer);
}

void StrenChgLayer::updateChgLayer(const PlayerCard& card) {
    showChgLayer();
    const db::CardDef& kind = card.getCardInfo();
    const int level = card.getEvolveInfo().lv;
    const auto* row = levelRow(level);
    showTips(1, MESSAGE_TIPS::EVOLVE_CONDITION, row ? row->evolveDesc : "");
    showTips(2, MESSAGE_TIPS::EVOLVE_EFFECT, row ? row->evolveEffectDesc : "");
    // Training from level 4 to 5 finds mark 5 still hidden and plays the opening, which then shows
    // the mark; later redraws find it visible and stay quiet.
    if (!get(formatText("ChgOpen%d", level)).isVisible()) playOpening(level);

    const auto* essence = db::moneyDesc.require(kind.evolveUpgradeCostID);
    image("CostItemPic").setTexture(Common::getMoneyIconByType(kind.evolveUpgradeCostID));
    label("ItemName").setText(essence ? essence->name : "");
    label("ItemNum").setText(
        formatText("%d/%d", mainPlayer().getEvolveCoinByQuality(card.getQuality()), kind.evolveUpgradeCostNum));
    loadPictures(card.getIconId());
}

void StrenChgLayer::updateExpBar(const EvolveInfo& info) {
    for (int level = 0; level < kBars; ++level) {
        get<ProgressBar>(formatText("ExpBar_%d", level + 1)).setPercent(evolveBarPercent(info, level));
    }
}

void StrenChgLayer::showTrainExpLayer() {
    get("TrainLayer").show();
    get("ChgLayer").hide();
}

void StrenChgLayer::showChgLayer() {
    get("TrainLayer").hide();
    get("ChgLayer").show();
}

void StrenChgLayer::showTips(int number, std::string_view heading, std::string_view text) {
    label(formatText("Tips%d", number)).setText(heading);
    label(formatText("TipsContent%d", number)).setText(text);
}

void StrenChgLayer::loadPictures(int iconId) {
    // Both pages: after the last upgrade the train page shows her old form for a moment.
    for (const char* name : {"RolePic", "RoleShadowPic", "RolePicChg", "RoleShadowPicChg", "RolePicBig"}) {
        image(name).setTexture(Common::getHugeIconPathById(iconId));
    }
}

void StrenChgLayer::onStrenExpAddReq() {
    const CardPtr card = requireCard();
    if (!card) return;
    // This comes before the price, since priceFor gives a finished card only a default cost, which
    // is no ground for sending a request.
    if (!card->isEvolve()) return toast(MESSAGE_TIPS::EVOLVE_MAX);
    const EvolveTrainCost price = priceFor(*card);
    const PlayerRecord& purse = mainPlayer().record();
    if (const auto refusal = purse.refusalToPay(MoneyType::kGold, price.gold)) return toast(*refusal);
    if (const auto refusal = purse.refusalToPay(MoneyType::kCrystal, price.crystal)) return toast(*refusal);
    requests().onStrenExpAddReq(card->getWid());
    isUpgrading_ = false;
}

void StrenChgLayer::onStrenEvolveReq() {
    const CardPtr card = chosenCard();
    if (!card) return;
    if (const auto obstacle = card->checkEvolveConditionSatisfaction()) return toast(*obstacle);
    requests().onStrenEvolveReq(card->getWid());
    isUpgrading_ = true;
}

void StrenChgLayer::onStrenChgRes() {
    const CardPtr card = chosenCard();
    if (!card) return;
    // The +1 rises for a training only. A finished card skips the line effect, because
    // updateTrainUi plays the cube for it instead.
    if (!isUpgrading_) playAddExpAni(card->getEvolveInfo());
    if (card->isEvolve()) playUpAni();
    updateTrainUi(*card);
}

void StrenChgLayer::playOpening(int level) {
    Node& ghost = get("RolePicBig");
    // An earlier run leaves the picture transparent and at double size, or stops halfway, so its
    // actions, scale and opacity are reset before it fades again.
    ghost.stopAllActions();
    ghost.setScale(1).setOpacity(255).runAction(act::spawn({act::fadeOut(0.8), act::scaleTo(0.8, 2)}));
    // The star is a child of BaseInfoLayer, so the lock's world position has to be converted to
    // that layer's space.
    playStarAni(get("BaseInfoLayer").toLocal(get(formatText("ChgLock%d", level)).worldPosition()));
    playParticalAni();
    markOpening_ = after(kMarkDelay, [this, level] { get(formatText("ChgOpen%d", level)).show(); });
}

void StrenChgLayer::playStarAni(Vec2 position) {
    starEffect_->play("star").setPosition(position);
    app().playSound(EFFECTSOUNDS_FX::EVOLVE_STAR);
}

void StrenChgLayer::playUpAni() {
    expEffect_->play("line");
    app().playSound(EFFECTSOUNDS_FX::EVOLVE_UP);
}

void StrenChgLayer::playUpgradeAni() {
    finalEffect_->play("cube");
    app().playSound(EFFECTSOUNDS_FX::EVOLVE_FINAL);
    after(kFinalSparkleDelay, [this] { playParticalAni(); });
}

void StrenChgLayer::playParticalAni() {
    particleEffect_->play("cubelizi");
}

void StrenChgLayer::playAddExpAni(const EvolveInfo& info) {
    const Node* bar = find(formatText("ExpBar_%d", info.lv + 1));
    const auto* row = levelRow(info.lv);
    // A level without a bar or a row has no place for the label, and an exp of 0 would divide by
    // zero below.
    if (!bar || !row || row->exp <= 0) return;
    Node& slot = get("BarSlot").setZ(4);
    // The label follows the filled part of the bar: with the bar at x 200 and 5 of 10 experience,
    // it starts at 200 + 26 - 80 = 146.
    const float x = bar->position().x + kBarWidth * static_cast<float>(info.exp) / static_cast<float>(row->exp) - 80;
    const float y = slot.size().height / 2;
    slot.add<Label>("+1", "num/rankNum.fnt")
        .setPosition({x, y + 30})
        .runSequence(
            {act::spawn({act::fadeOut(2), act::moveTo(2, {x, y + 50}), act::scaleTo(0.1, 0.5f)}), act::removeSelf()});
}

}  // namespace game
