/*
 * Builds a list of gifts for the tabs that derive from it, with rewards that open a detail popup
 * and a button to claim. The constructor makes the rows but leaves their content to a callback
 * that draws one row a frame. The derived layer supplies the goal, the claim state and the claim
 * request, and passes gift events to onGiftRes, which restarts the drawing after a query. Row
 * index and gift index are the same throughout.
 */
#include "app/screens/rewards/GiftListLayer.h"

#include "app/data/rewards/GiftDataManager.h"
#include "app/screens/cards/CardBaseDetailLayer.h"
#include "app/screens/equipment/ArmAttrLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/dialogs/ItemDetailLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 1;
constexpr int kCardDetailZ = 10;
constexpr int kMoneyTipsZ = 130;
constexpr double kSlotLockTime = 0.1;

constexpr ClaimWidgets kClaimWidgets{"GetBtn", "UnAableGetBtn", "AlreadyGetIcon", true};

}  // namespace

GiftListLayer::GiftListLayer(const Look& look, std::vector<Gift> gifts)
    : gifts_(std::move(gifts)),
      armScale_(look.armScale),
      list_(add<Layout>(look.layout).get<ListView>("ListView")),
      toast_(addAt<MessageBoxLayer>(kToastZ)) {
    list_.setItemModel(look.rowLayout);
    // Each row lies above those after it, so that a slot's popup covers them.
    int z = static_cast<int>(gifts_.size());
    for (const Gift& gift : gifts_) {
        // With three gifts the rows get z 2, 1 and 0.
        Node& row = list_.addItem().setZ(--z).setTag(gift.id);
        onButton(row.get(kClaimWidgets.button), [this, id = gift.id] { claim(id); });
    }
    // Only starts the frame callback. Drawing a row calls stateOf and drawGoal, which are pure
    // virtual here and must not run before the derived constructor is done.
    updateGiftBarInfo();
}

void GiftListLayer::updateGiftBarInfo() {
    nextRow_ = 0;
    // An unfinished pass is dropped before a new one starts from row 0. Otherwise two callbacks
    // would advance nextRow_ together.
    redrawing_.cancel();
    redrawing_ = everyFrame([this](double) {
        // With three rows, three frames draw rows 0 to 2 and the fourth ends the callback.
        if (nextRow_ < list_.itemCount()) return updateGiftItem(nextRow_++);
        redrawing_.cancel();
    });
}

void GiftListLayer::updateGiftItem(int index) {
    Node& row = *list_.item(index);
    const Gift& gift = gifts_.at(index);
    drawGoal(row, gift);
    updateGiftIcon(gift, row);
    showClaimState(row, kClaimWidgets, stateOf(gift));
}

void GiftListLayer::drawProgress(Node& row, const Gift& gift, int reached) const {
    row.label("LvNumBMFont").setText(gift.goal);
    // The number reached is not capped here: 12 towards a goal of 20 reads "12/20", and 25 would
    // read "25/20".
    row.label("LvLimitBMFont")
        .setText(formatText("%d/%d", reached, gift.goal))
        .setVisible(stateOf(gift) != ClaimState::Claimed);
}

void GiftListLayer::updateGiftIcon(const Gift& gift, Node& row) {
    int number = 0;
    // Slots beyond the last reward are not touched and stay as the row's layout made them.
    for (const db::Reward& reward : gift.rewards) {
        Node& slot = row.get(formatText("Item_%d", ++number));
        showGiftIcon(slot, reward, armScale_);
        slot.label("ItemNum").setText(reward.num).setVisible(reward.num != 1);
        // The reward is copied into the action, while the slot is held by reference, as it is the
        // node being tapped.
        slot.onTap([&slot, reward] { showDetail(slot, reward); });
    }
}

void GiftListLayer::showDetail(Node& slot, const db::Reward& reward) {
    switch (reward.kind) {
        case db::RewardKind::CARD: runningScene().addAt<CardBaseDetailLayer>(kCardDetailZ, reward.id); break;
        case db::RewardKind::ARM: showArmAttrLayer(slot, reward.id); break;
        case db::RewardKind::MONEY: showMoneyTips(reward.id, reward.num); break;
        default: break;
    }
    // Holds off a quick second tap, which would open another popup on top of the first.
    slot.lockTouchFor(kSlotLockTime);
}

void GiftListLayer::showArmAttrLayer(Node& slot, int armId) {
    // Hung from the slot's corner over the whole screen: inside the row, the icons and rows after the slot would be
    // drawn over it.
    auto popup = std::make_unique<ArmAttrLayer>(armId);
    // Placed before it is handed over, because the pointer is empty once it has been moved into
    // the scene.
    popup->hangFrom(slot);
    runningScene().addChild(std::move(popup), ArmAttrLayer::kZ);
}

void GiftListLayer::showMoneyTips(int moneyType, int count) {
    runningScene().addAt<ItemDetailLayer>(kMoneyTipsZ, ItemDetailKind::MONEY, moneyType, count);
}

void GiftListLayer::onGiftRes(const GiftInfoChange& change) {
    if (change.operaType == GiftOp::QUERY) updateGiftBarInfo();
    if (change.operaType == GiftOp::REWARD) confirmClaim();
}

void GiftListLayer::confirmClaim() {
    toast_.showText(MESSAGE_TIPS::GET_SUCCESS);
}

}  // namespace game
