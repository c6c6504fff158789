/*
 * Holds what the arena's pages share: their entrance and exit, a request repeated until it is
 * answered, and the way to the rank list. The arena layer runs the move actions inside its own
 * sequences and has a page ask for its data just before it moves in. A page's event handler stops
 * the repeats when the answer comes, and leaving the stage cancels them as well.
 */
#include "app/screens/arena/PvpPanel.h"

#include "app/data/arena/PvpManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/ReconnectManager.h"
#include "app/screens/arena/PvpLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/Message.h"
#include "engine/scene/Action.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr double kResendInterval = 2;
constexpr int kRankListLevel = 30;

}  // namespace

PvpPanel::PvpPanel(std::string_view layoutPath) : layout_(add<Layout>(layoutPath)) {}

void PvpPanel::updateAndShow() {
    requestData();
    show();
}

Action PvpPanel::getUiMoveInAniCallFunc() {
    // The call is virtual and is made when the action runs, so a list page adds its rows' motion
    // here.
    return act::call([this] { moveIn(); });
}

Action PvpPanel::getUiMoveOutAniCallFunc() {
    return act::call([this] {
        layout_.stop("UIAniIn");
        layout_.play("UIAniOut");
    });
}

void PvpPanel::moveIn() {
    layout_.stop("UIAniOut");
    layout_.play("UIAniIn");
}

void PvpPanel::onExit() {
    resender_.cancel();
}

void PvpPanel::requestUntilAnswered(void (PvpManager::*request)()) {
    const auto send = [request] { (pvp().*request)(); };
    send();
    // A page can ask on entering and again in updateAndShow. The request then goes out twice, but
    // one re-sender is kept.
    if (!resender_.isActive()) resender_ = reconnectManager().addCustomReconnect(kResendInterval, send);
}

void PvpPanel::openRankList() {
    if (mainPlayer().getLv() < kRankListLevel) return toast(PVP_MSG::PVP_RANK_CHEECK_LIMIT);
    arenaLayer().showRankLayer();
}

void PvpPanel::toast(std::string_view text) {
    runningScene().showMessageBox(text);
}

PvpLayer& PvpPanel::arenaLayer() const {
    // The panel must be a direct child of the arena layer, as the cast throws for another parent.
    return dynamic_cast<PvpLayer&>(*parent());
}

PvpManager& PvpPanel::pvp() {
    return mainPlayer().getPvpManager();
}

}  // namespace game
