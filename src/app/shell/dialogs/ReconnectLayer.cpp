/*
 * Switches one layer between a waiting animation and a question box; showing either hides the
 * other. Both start hidden, so until one of the show methods is called the layer takes touches
 * without showing either.
 */
#include "app/shell/dialogs/ReconnectLayer.h"

#include "app/data/login/ReconnectManager.h"
#include "app/data/login/TimeManager.h"
#include "app/net/Net.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "config/Message.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBoxZ = 2;

}  // namespace

ReconnectLayer::ReconnectLayer()
    : holdOn_(add<Layout>("Json/Reconnect/Reconnect.json")), box_(addAt<ConfirmBoxLayer>(kBoxZ)) {
    setName("ReconnectLayer").swallowAllTouches();
    holdOn_.play("ReconnectAni");
    holdOn_.hide();
    box_.hideConfirmBoxLayer();
}

void ReconnectLayer::showHoldOnLayer() {
    holdOn_.show();
    box_.hideConfirmBoxLayer();
}

void ReconnectLayer::showReconnectBox() {
    holdOn_.hide();
    const auto tryAgain = [] {
        // The old link is closed before a new one is asked for.
        net().close();
        reconnectManager().reconnect();
    };
    const auto giveUp = [] {
        // The clock's tick and the link belong to the session, so both end before the login scene
        // is entered.
        timeManager().stopTick();
        net().close();
        app().enterLoginScene();
    };
    box_.showConfirmMessageBox(MESSAGE_RECONNECT, tryAgain, giveUp);
}

void ReconnectLayer::onExit() {
    // The manager hears of the exit before the layer detaches itself.
    reconnectManager().reconnectLayerExit();
    // A scene that is only covered would otherwise come back with a layer that nobody removes.
    removeFromParent();
}

}  // namespace game
