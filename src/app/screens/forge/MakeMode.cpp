/*
 * Runs forging from the choice of materials to the finished arm. Units go on the plate one by one
 * from the list or all together from a recipe, and the count on the material's item falls with
 * them. forge() locks the bench and starts the show, after which judge() offers the arm or reports
 * failure. While an arm is on offer the bench stays locked: recast() goes through the show and
 * judge() again, and takeArm() ends the operation.
 */
#include "app/screens/forge/MakeMode.h"

#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kResultScale = 0.47f;
constexpr int kAttributeLines = 6;
constexpr float kTakeRise = 150;
constexpr double kTakeTime = 0.3;
constexpr double kOpeningTime = 0.35;
constexpr double kQuickOpeningTime = 0.25;

}  // namespace

MakeMode::MakeMode(ForgeBench& bench) : bench_(bench) {
    bench.layout.get("forgeBtn").onTap([this] { forge(); });
    bench.layout.get("recastBtn").onTap([this] { askRecast(); });
    bench.layout.get("getBtn").onTap([this] { takeArm(); });
}

void MakeMode::buildList() {
    bench_.list.removeAllItems();
    for (const int type : ForgeMgr::stuffTypes()) {
        Sprite& item = bench_.addListItem("Json/ForgeScene/Stuff.json", 1, [this, type] { putUnit(type); });
        // Set before setCount(), which writes through this pointer.
        stocks_[type].item = &item.setTexture(Common::getMoneyIconByType(type));
        setCount(type, bench_.forge.stockOf(type));
    }
}

void MakeMode::setCount(int type, int64_t count) {
    Stock& stock = stocks_.at(type);
    stock.count = count;
    stock.item->setGrey(count > 0 ? Grey::None : Grey::Bright).label("num").setText(count).setVisible(count > 0);
}

void MakeMode::putUnit(int type) {
    if (bench_.forge.getStuffNum() >= ForgeMgr::kPlateCapacity)
        return runningScene().showMessageBox(MESSAGE_TIPS::FORGE_STUFF_ENOUGH);
    const Stock& stock = stocks_.at(type);
    // Unlike a full plate, these cases pass without a message. Waiting for the landing also means
    // that units fly in one at a time.
    if (!bench_.plate.isLanded() || stock.count <= 0) return;
    bench_.forge.addUseStuff(type);
    bench_.plate.flyIn(makeStuffIcon(type), *stock.item, [this](int position) { takeUnit(position); });
    // Lowered at take-off, while takeUnit() raises the count only when the unit is back at its
    // item.
    setCount(type, stock.count - 1);
}

void MakeMode::takeUnit(int position) {
    if (bench_.processing || !bench_.plate.isLanded()) return;
    // Read now, while the entry is still in the model; the landing removes it.
    const int type = bench_.forge.getUseStuff().at(position);
    bench_.plate.flyOut(position, *stocks_.at(type).item, [this, type](int last) {
        bench_.forge.removeStuffByIdx(last);
        setCount(type, stocks_.at(type).count + 1);
    });
}

void MakeMode::clearPlate() {
    bench_.plate.clear();
    bench_.forge.removeAllUseStuff();
}

void MakeMode::applyRecipe(const StuffList& stuffs) {
    // Starts again from the stock itself: if stockOf() gives 10 and three units lie on the plate,
    // the item shows 7, goes back to 10, and a recipe for four leaves 6.
    for (const int type : ForgeMgr::stuffTypes()) setCount(type, bench_.forge.stockOf(type));
    // Also drops units that are flying back, along with the callbacks that would add them to the
    // fresh count a second time.
    clearPlate();
    for (const auto& [type, num] : stuffs) {
        setCount(type, stocks_.at(type).count - num);
        // The model has one entry per unit, so num = 3 makes three entries and three pieces. put()
        // places them at once, since clearing has set the flights to zero.
        for (int unit = 0; unit < num; ++unit) {
            bench_.forge.addUseStuff(type);
            bench_.plate.put(makeStuffIcon(type), [this](int position) { takeUnit(position); });
        }
    }
}

void MakeMode::forge() {
    if (bench_.processing) return;
    // Units on their way back would otherwise still count as material and keep the plate from
    // being empty.
    bench_.plate.finishFlightsOut();
    if (bench_.plate.isEmpty()) return runningScene().showMessageBox(MESSAGE_TIPS::FORGE_STUFF_EMPTY);
    if (bench_.forge.isBagFull()) return runningScene().showMessageBox(LOTTERY_MSG::SLOT_NOT_ENOUGH);
    // Set only after the last early return, as nothing would lift it there.
    bench_.processing = true;
    bench_.forge.onForgeReq();
    bench_.show.run(
        ForgeAniState::FORGEARM, [this] { clearPlate(); },
        [this] { judge(ForgeAniState::FORGEFAIL, kOpeningTime, MESSAGE_TIPS::FORGE_FAIL); });
}

void MakeMode::judge(ForgeAniState failure, double delay, std::string_view toast) {
    // Empty if there is no arm by the time the show has run, and that counts as failure.
    offered_ = bench_.forge.forgedArm();
    if (offered_) {
        showArm(*offered_);
    } else {
        bench_.fail(failure, delay, toast);
    }
}

void MakeMode::showArm(const Arm& arm) {
    armIcon_ = &bench_.plate.display(makeArmIcon(arm, kResultScale)).setName("ForgedArm");
    // Shown at opacity 0, because the FORGESUCC state fades the panel in.
    Node& info = bench_.layout.get("armInfo").show().setOpacity(0);
    info.label("name").setText(arm.getName()).setColor(ArmManager::getArmColorById(arm.getId()));
    const std::vector<ArmAttr> attributes = arm.getTotalAttrInfo();
    for (int i = 0; i < kAttributeLines; ++i) {
        // With four attributes, attr_5 and attr_6 are hidden; a seventh attribute would have no
        // line.
        Node& line = info.get(formatText("attr_%d", i + 1)).setVisible(i < std::ssize(attributes));
        if (!line.isVisible()) continue;
        line.label("name").setText(ARM_ATTR[attributes[i].attrtype]);
        line.label("num").setText(formatText("+%d", attributes[i].value));
    }
    // No callback here: `processing` stays set until the arm is taken or a recast fails.
    bench_.show.end(ForgeAniState::FORGESUCC, kQuickOpeningTime);
}

void MakeMode::askRecast() {
    if (!offered_) return;
    bench_.layout.get("armInfo").hide();
    const int price = offered_->getDefinition().recastMoneyNum;
    if (const auto refusal =
            mainPlayer().record().refusalToPay(MoneyType::kDiamond, price, MESSAGE_TIPS::RECAST_DIAMOND))
        return runningScene().showMessageBox(*refusal);
    // The offer stays open while the box is shown, and recast() tests it anew.
    runningScene().showConfirmBox(bench_.layout, formatText(MESSAGE_TIPS::RECAST_USE_DIAMOND, price),
                                  [this] { recast(); });
}

void MakeMode::recast() {
    // Tests and uses up the offer in one step, so a second call does nothing until judge() makes a
    // new one.
    if (!std::exchange(offered_, std::nullopt)) return;
    bench_.forge.onRecastReq();
    bench_.show.run(
        ForgeAniState::RECASTARM, [this] { armIcon_->removeFromParent(); },
        [this] { judge(ForgeAniState::RECASTFAIL, kQuickOpeningTime, MESSAGE_TIPS::RECAST_FAIL); });
}

void MakeMode::takeArm() {
    if (!std::exchange(offered_, std::nullopt)) return;
    bench_.layout.get("armInfo").hide();
    bench_.show.end(ForgeAniState::GETARM, 0);
    armIcon_->runSequence(
        {act::spawn({act::moveBy(kTakeTime, {0, kTakeRise}), act::fadeOut(kTakeTime)}), act::removeSelf()});
    // Frees the bench at once, while the icon is still rising; the icon removes itself after 0.3
    // s.
    bench_.processing = false;
    bench_.forge.resetForgeResult();
}

}  // namespace game
