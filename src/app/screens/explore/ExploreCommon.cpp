/*
 * Small helpers that draw on or add to whatever node the caller passes: an award tip that hides
 * itself, a diamond offer for scrolls, a points dialog kept on its host, and the text for points
 * out of a maximum.
 */
#include "app/screens/explore/ExploreCommon.h"

#include "app/data/login/MainPlayer.h"
#include "app/screens/explore/InforBuyLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/DiamondOffer.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"

namespace game {

using namespace engine;

namespace {

// Above the venture panel's 50 and below the message box's 70, so a refused purchase can still be
// read over the dialog.
constexpr int kDialogZ = 60;
constexpr int64_t kDialogTag = 60;
constexpr double kTipOpenTime = 0.05;
constexpr double kTipTime = 1.5;

}  // namespace

void showAwardTip(Node& tip, const ExploreAward& award) {
    tip.image("awardPic").setTexture(Common::getMoneyIconByType(award.awardType));
    tip.label("awardNum").setText(award.awardNum);
    // Drops the hide still pending from an earlier award, which would otherwise cut this tip
    // short.
    tip.stopAllActions();
    tip.show().setScaleY(0).runSequence({act::scaleTo(kTipOpenTime, 1), act::delay(kTipTime), act::hide()});
}

void offerSpeedUpScroll(const Node& asker) {
    offerForDiamonds(asker, kSpeedUpScrollPrice, MESSAGE_TIPS::EXPLORE_ADD_QREEL,
                     [] { mainPlayer().getExploreManager().addQreelReq(); });
}

void openPointsDialog(Node& host) {
    // The tag finds the dialog built by an earlier call.
    if (auto* dialog = dynamic_cast<InforBuyLayer*>(host.childByTag(kDialogTag))) return dialog->setDefaultState();
    host.addAt<InforBuyLayer>(kDialogZ).setTag(kDialogTag);
}

std::string pointsText(int64_t points, int64_t maximum) {
    return formatText("%d/%d", points, maximum);
}

}  // namespace game
