/*
 * Shows the countdown to the next free refill and the prices of the two paid ones. Requests go out
 * through refill_, and its answer, heard while the layer is entered, shows a message and refreshes
 * prices and countdown alike. Purchases pass through a confirm box first, while the free claim is
 * sent directly.
 */
#include "app/screens/hub/ExecutionLayer.h"

#include "app/data/login/TimeManager.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

using Way = TiliRefill::Way;

constexpr double kHandTurnTime = 3;
constexpr std::string_view kClaimWaiting = "Json/Execution/bt_lingqu_normal.png";
constexpr std::string_view kClaimReady = "Json/Execution/bt_lingqu_light.png";

}  // namespace

ExecutionLayer::ExecutionLayer() : BaseLayer(HubState::CLEAR), refill_(net(), mainPlayer(), timeManager()) {
    add<Layout>("Json/Execution/Execution.json");
    // The points are written once here, whereas refresh() renews the prices after each answer.
    const int goldAddTili = refill_.forGold().points;
    const int diamondAddTili = refill_.forDiamonds().points;
    label("exeVal_1").setText(goldAddTili);
    label("exeVal_2").setText(diamondAddTili);
    get("second").runAction(act::forever(act::rotateBy(kHandTurnTime, 360)));

    onButton(get("getBtn"), [this] {
        // The button stays tappable during the wait, so the tap itself checks that the countdown
        // has run out.
        if (surplusTime_.left() == 0) refill_.request(Way::FREE);
    });
    onButton(get("goldBuyBtn"), [this] { offerPurchase(Way::MONEY, MESSAGE_TIPS::EXE_GOLD_BUY); });
    onButton(get("diamondBuyBtn"), [this] { offerPurchase(Way::DIAMOND, MESSAGE_TIPS::EXE_DIAMOND_BUY); });
    onButton(get("closeBtn"), [] { app().enterMainLayer(); }, {.sound = SOUNDS_FX::CLOSEBTN});
}

void ExecutionLayer::onEnter() {
    BaseLayer::onEnter();
    whileEntered(refill_.onAnswer([this](bool granted) {
        runningScene().showMessageBox(granted ? MESSAGE_TIPS::SHOPITEM_SUCC : MESSAGE_TIPS::SHOPITEM_FAIL);
        refresh();
    }));
    refresh();
}

void ExecutionLayer::refresh() {
    label("goldNum").setText(refill_.forGold().price);
    label("diamondNum").setText(refill_.forDiamonds().price);
    // Restarted on each refresh, because an answer may have changed the time of the next free
    // claim. The direct call below shows the time at once, without waiting for the first tick.
    surplusTime_.start(*this, refill_.secondsToFreeClaim(), [this](int64_t left) { showTimeLeft(left); });
    showTimeLeft(surplusTime_.left());
}

void ExecutionLayer::showTimeLeft(int64_t seconds) {
    label("surplus").setText(formatDuration(seconds));
    const std::string_view look = seconds > 0 ? kClaimWaiting : kClaimReady;
    // The same picture serves for both states, so a press does not change the look.
    get<Button>("getBtn").setPictures(look, look);
}

void ExecutionLayer::offerPurchase(Way way, std::string_view question) {
    const TiliRefill::Offer offer = way == Way::MONEY ? refill_.forGold() : refill_.forDiamonds();
    // An offer that cannot be taken up brings its own reason, which is shown in place of the
    // question.
    if (offer.refusal) return runningScene().showMessageBox(*offer.refusal);
    // The question's placeholders take the price first and the points second. The callback holds
    // its own copy of refill_ and does not reach back into this layer.
    runningScene().showConfirmBox(*this, formatText(question, offer.price, offer.points),
                                  [refill = refill_, way] { refill.request(way); });
}

}  // namespace game
