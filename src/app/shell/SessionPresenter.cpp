#include "app/shell/SessionPresenter.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/dialogs/ReconnectLayer.h"
#include "engine/base/Weak.h"
#include "sdk/SdkManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kServerTipZ = 100;
constexpr double kServerTipFadeIn = 0.2;
// Tips that arrive together overlap at the screen's middle, the newest on top. Past this many boxes on the running
// screen the newest box takes the tips that follow, so that a flood of them holds and draws no more than a few boxes.
// Boxes on a screen that another was pushed over wait there, hidden, and take no more tips.
constexpr size_t kMostServerTips = 8;
constexpr int kHoldOnZ = 999;

}  // namespace

void SessionPresenter::showServerTip(const std::string& tip) {
    std::erase_if(serverTips_,
                  [](const Weak<MessageBoxLayer>& box) { return !box || box->scene() != &runningScene(); });
    if (serverTips_.size() < kMostServerTips)
        serverTips_.emplace_back(&runningScene().addAt<MessageBoxLayer>(kServerTipZ));
    serverTips_.back()->showTextWithTime(tip, kServerTipFadeIn);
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
