#include "app/shell/SessionPresenter.h"

#include "app/data/login/Session.h"
#include "app/shell/Screen.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/dialogs/ReconnectLayer.h"
#include "sdk/SdkManager.h"

namespace game {
namespace {

constexpr int kServerTipZ = 100;
constexpr double kServerTipFadeIn = 0.2;
constexpr int kHoldOnZ = 999;

}  // namespace

void SessionPresenter::showServerTip(const std::string& tip) {
    runningScene().addAt<MessageBoxLayer>(kServerTipZ).showTextWithTime(tip, kServerTipFadeIn);
}

void SessionPresenter::showHoldOnLayer() {
    auto& layer = runningScene().addAt<ReconnectLayer>(kHoldOnZ);
    layer.showHoldOnLayer();
    reconnectLayer_ = &layer;
}

void SessionPresenter::removeHoldOnLayer() {
    if (reconnectLayer_) reconnectLayer_->removeFromParent();
}

void SessionPresenter::enterLoginScene() {
    app().enterLoginScene();
}

void SessionPresenter::onLoginAccepted() {
    app().startGuide();
}

void SessionPresenter::pay(const Payment& payment) {
    const MainPlayer& player = mainPlayer();
    const CustomerData& account = app().session().CONFIG_CUSTOMER_DATA;
    sdkManager().pay(
        {payment.transaction, payment.id, payment.itemName, static_cast<double>(payment.rmb)},
        {player.getUin(), account.regionId, account.worldId, player.getName(), player.getLv(), player.getVip()});
}

}  // namespace game
