/*
 * Shows the rewards for the first charge and a single button whose action depends on the state of
 * the gift. The constructor fills the reward slots once. After that, gift events redraw only the
 * button, and a claim also brings up a toast.
 */
#include "app/screens/rewards/FirstChargeLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/screens/rewards/RewardWidgets.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "db/GiftTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 1;
constexpr float kArmScale = 0.2f;

}  // namespace

FirstChargeLayer::FirstChargeLayer()
    : gifts_(mainPlayer().getGiftDataManager()), toast_(addAt<MessageBoxLayer>(kToastZ)) {
    Node& list = add<Layout>("Json/GiftLayer/FirstChargeGiftLayer.json").get("ListView");
    int number = 0;
    for (const db::Reward& reward : db::firstChargeRewards()) {
        // The number is raised before use, so slots count from 1 and the third reward goes to
        // Item_3. The layout needs a slot for each reward.
        Node& item = list.get(formatText("Item_%d", ++number));
        showGiftIcon(item, reward, kArmScale);
        // A single item shows no count, while three read "X3".
        item.label("Num").setText(formatText("X%d", reward.num)).setVisible(reward.num != 1);
    }
    updateButtonState();
}

void FirstChargeLayer::onEnter() {
    whileEntered(
        gifts_.addEventListener(EVENT_CODE::GIFT_INFO, [this](const GiftInfoChange& change) { onGiftRes(change); }));
}

// Runs at construction and again on each gift event, so the button changes its role while the
// layer stays open.
void FirstChargeLayer::updateButtonState() {
    auto& button = get<Button>("ChargeBtn");
    switch (gifts_.getFirstChargeState()) {
        case FirstChargeState::CLOSE: onButton(button, [] { app().enterMallLayer(); }); break;
        case FirstChargeState::ACCEPTABLE:
            button.setPictures("Json/GiftLayer/firstCharge/bt_lingqu_normal.png",
                               "Json/GiftLayer/firstCharge/bt_lingqu_click.png",
                               "Json/GiftLayer/firstCharge/bt_claimed.png");
            onButton(button, [this] { gifts_.reqGiftReward(GiftOp::REWARD, GiftKind::FIRST_CHARGE); });
            break;
        // Any state other than the two above leaves nothing to do, so the button takes no more
        // taps.
        default: button.setEnabled(false);
    }
}

void FirstChargeLayer::onGiftRes(const GiftInfoChange& change) {
    updateButtonState();
    // The button follows gift changes of every kind, but only an answer to a claim is confirmed to
    // the player.
    if (change.operaType == GiftOp::REWARD) toast_.showText(MESSAGE_TIPS::GET_SUCCESS);
}

}  // namespace game
