/*
 * Shows whether the player holds the month card and lets them buy it or claim its reward. The
 * constructor draws everything once from MonthCardData, and the buttons send requests to that same
 * object. Its answers arrive in onUpdate, which refreshes the buttons and the day count and
 * announces what was done. The reward amounts are written only at construction.
 */
#include "app/screens/shop/MonthCardLayer.h"

#include <fmt/format.h>

#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxGetItemLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLayerZ = 0;
constexpr int kRewardZ = 2;
// Above kRewardZ, so a toast is drawn over the reward popup.
constexpr int kToastZ = 200;

}  // namespace

MonthCardLayer::MonthCardLayer()
    : BaseLayer(HubState::CLEAR, kLayerZ),
      card_(mainPlayer().getMonthCardData()),
      toast_(addAt<MessageBoxLayer>(kToastZ)) {
    add<Layout>("Json/GiftLayer/MonthCardGift.json");
    updateValidDay();
    updatePanelData();
    updateButtonState();

    onButton(get("BuyBtn"), [this] {
        // Buying asks first, while claiming sends its request at once. The callback captures the
        // card data rather than the layer, so it needs nothing of the layer when it runs.
        runningScene().showConfirmBox(*this, MESSAGE_TIPS::BUY_MONTH_CARD,
                                      [&card = card_] { card.onBuyReq(MonthCardData::price()); });
    });
    onButton(get("RewardBtn"), [this] { card_.onRewardReq(); });
    onButton(get("Panel_Center"), [] { app().enterMainLayer(); }, {.sound = SOUNDS_FX::CLOSEBTN});
}

void MonthCardLayer::onEnter() {
    BaseLayer::onEnter();
    whileEntered(
        card_.addEventListener(EVENT_CODE::UPDATE_MONTH_CARD, [this](MonthCardOp answered) { onUpdate(answered); }));
}

void MonthCardLayer::updateValidDay() {
    label("ValidDayNum").setText(card_.getValidDay());
}

void MonthCardLayer::updatePanelData() {
    // The binding needs exactly three rewards in this order, while the labels follow another: the
    // first label takes the third reward, the second the first, and the third the second.
    const auto [crystal, scrolls, diamonds] = MonthCardData::dailyRewards();
    label("GiftItemNumBMFont1").setText(fmt::format("X{}", diamonds.amount));
    label("GiftItemNumBMFont2").setText(fmt::format("X{}", crystal.amount));
    label("GiftItemNumBMFont3").setText(fmt::format("X{}", scrolls.amount));
}

// Exactly one of the two buttons is visible. With an owned card whose reward can't be claimed now,
// RewardBtn stays in sight but disabled.
void MonthCardLayer::updateButtonState() {
    const bool owned = card_.isValid();
    get("BuyBtn").setVisible(!owned);
    get<Button>("RewardBtn").setEnabled(!card_.UnAableToGet()).setVisible(owned);
    setMonthFlagIconValid(owned);
}

void MonthCardLayer::setMonthFlagIconValid(bool owned) {
    image("BuyFlag").setTexture(owned ? "Json/GiftLayer/monthCard/yiyongyou.png" : "Json/GiftLayer/weigoumai.png");
}

void MonthCardLayer::onUpdate(MonthCardOp answered) {
    updateButtonState();
    if (answered == MonthCardOp::BUY) {
        toast_.showText(MESSAGE_TIPS::SHOPITEM_SUCC);
        // Marks the card as owned on the strength of the answer itself, whatever isValid returned
        // to updateButtonState just before.
        setMonthFlagIconValid(true);
    } else if (answered == MonthCardOp::REWARD) {
        std::vector<MessageBoxGetItemLayer::Item> items;
        // The popup lists the fixed daily rewards, as the answer carries only the kind of
        // operation.
        for (const auto& [moneyType, amount] : MonthCardData::dailyRewards()) items.push_back({moneyType, amount});
        // Over the row of the daily rewards, which leaves the card's picture in sight whatever the screen's height.
        addAt<MessageBoxGetItemLayer>(kRewardZ, items, toLocal(get("DailyRewards").worldBox().center()));
    }
    updateValidDay();
}

}  // namespace game
