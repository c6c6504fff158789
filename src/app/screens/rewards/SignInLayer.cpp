/*
 * Draws the month's slots and signs the next one by itself. Entering schedules fillGrid, which
 * builds a cell for each filled slot; the cell after the last signed one sends the request if a
 * sign-in is due. The DOSIGNIN event then marks the cell and shows the award banner, taken from
 * the row kept in signInDayInfo_. signInButtons_ maps slots to cells and also tells whether the
 * grid has been built.
 */
#include "app/screens/rewards/SignInLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/TimeManager.h"
#include "app/screens/rewards/RewardWidgets.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxGetItemLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "db/TaskTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextStyle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTipsZ = kAwardBannerZ + 1;
constexpr double kFillDelay = 0.0001;
constexpr IconScales kSlotIcon{.tile = 0.9f, .arm = 0.26f};

constexpr BannerTimes kAwardTimes{.delay = 0.2, .shown = 4};
constexpr IconScales kAwardIcon{.tile = 0.7f, .arm = 0.21f};
constexpr IconScales kAwardCardIcon{.tile = 0.76f};
constexpr float kAwardDrop = 25;
/// The icon stands left of the middle, so that it and its name and count beside it are centred together.
constexpr float kAwardShift = 70;

constexpr float kTipsTextSize = 20;
constexpr Size kTipsTextBox{300, 56};

void createIcon(Node& holder, const db::SigninDef& row) {
    createIconByType(holder, row.reward(), kSlotIcon);
}

}  // namespace

SignInLayer::SignInLayer() : BaseLayer(HubState::CLEAR), signInData_(mainPlayer().getSignInData()) {
    add<Layout>("Json/SignIn/SignIn.json");
    signInData_.onReqSignInfo();
    onButton(get("Panel_SignCenter"), [] { app().enterMainLayer(); }, {.sound = SOUNDS_FX::CLOSEBTN});
    onButton(get("CloseBtn"), [] { app().enterMainLayer(); }, {.sound = SOUNDS_FX::CLOSEBTN});
}

void SignInLayer::onEnter() {
    BaseLayer::onEnter();
    recastSignPanel();
    whileEntered(
        signInData_.addEventListener(SignInData::DOSIGNIN, [this](const SignInDone& done) { onSignInRes(done); }));
}

void SignInLayer::recastSignPanel() {
    setTotalSignNum(signInData_.getTotalSignInDay());
    // A built grid is kept: entering again updates the count alone and neither refills the grid
    // nor signs.
    if (!signInButtons_.empty()) return;
    // Drops a fill still pending from an earlier entry, so that the cells are not built twice.
    tickScheduler_.cancel();
    // The fill runs a moment later, by which time onEnter has added the DOSIGNIN listener that the
    // request sent from the grid needs.
    tickScheduler_ = after(kFillDelay, [this, month = timeManager().getSvrMonth()] { fillGrid(month); });
}

void SignInLayer::fillGrid(int month) {
    const auto rows = SignInData::getSignInDataByMonth(month);
    const int total = signInData_.getTotalSignInDay();
    for (int slot = 1; slot <= db::kSigninSlotsPerMonth; ++slot) {
        Node& holder = get(formatText("Item_%d", slot)).setVisible(!SignInData::isDayEmpty(month, slot));
        if (!holder.isVisible()) continue;
        createSignInButton(holder, slot, *rows.at(slot), total + 1);
        if (slot <= total) setDayAlreadySignIn(slot);
        // Each shown slot up to the next one is scrolled to in turn, so the last call wins: with 4
        // signed the grid ends at slot 5.
        if (slot <= total + 1) get<ScrollView>("Grid").scrollIntoView(holder);
    }
}

void SignInLayer::createSignInButton(Node& holder, int slot, const db::SigninDef& row, int nextSlot) {
    Node& node = holder.add<Layout>("Json/SignIn/SignInNode.json");
    signInButtons_[slot] = &node;
    if (row.vip > 0) node.image("VipIcon").setTexture(formatText("Json/SignIn/v%d.png", row.vip)).show();
    node.label("Label_ItemNum").setText(row.itemNum).setVisible(row.itemNum > 0);
    createIcon(node.get("ItemIcon"), row);
    // The handler refers to the table row, which must outlive the cell; the same holds for
    // signInDayInfo_.
    node.get("SignBg").onTap([this, &row] { showItemTips(row); });

    // Only the next slot can be signed: with 4 signed, that is slot 5. Its row is remembered
    // before the request, because onSignInRes shows an award only when signInDayInfo_ is set.
    if (slot == nextSlot && signInData_.isSignInDue()) {
        node.get("CanSignBg").show();
        signInDayInfo_ = &row;
        signInData_.onReqSignIn(slot);
    }
}

void SignInLayer::setDayAlreadySignIn(int slot) {
    const auto found = signInButtons_.find(slot);
    // A slot without a cell is passed over, as when the event comes before the grid is filled.
    if (found == signInButtons_.end()) return;
    Node& node = *found->second;
    node.get("SignBg").setTouchEnabled(false);
    node.get("SignOverIcon").show();
    node.get("CanSignBg").hide();
}

void SignInLayer::setTotalSignNum(int count) {
    label("Label_Count").setText(count);
}

void SignInLayer::onSignInRes(const SignInDone& done) {
    setTotalSignNum(done.curSignDay);
    setDayAlreadySignIn(done.curSignDay);
    // A DOSIGNIN event for which this layer sent no request updates the grid without a banner.
    if (signInDayInfo_) showAward();
}

void SignInLayer::showAward() {
    const db::Reward reward = signInDayInfo_->reward();
    Sprite& banner = addAwardBanner(*this, act::removeSelf(), kAwardTimes);
    Node& place =
        banner.add<Node>().setPosition({banner.size().width / 2 - kAwardShift, banner.size().height / 2 - kAwardDrop});
    createIconByType(place, reward, reward.kind == db::RewardKind::CARD ? kAwardCardIcon : kAwardIcon);
    auto& award = place.add<Layout>("Json/SignIn/SignInAward.json");
    award.label("AwardName").setText(signInDayInfo_->name);
    if (signInDayInfo_->itemNum > 0) {
        // The banner shows the count for the player's VIP level, while the grid shows the row's
        // plain itemNum.
        award.label("AwardCount").setText(std::to_string(signInDayInfo_->countFor(mainPlayer().getVip()))).show();
    }
}

void SignInLayer::showItemTips(const db::SigninDef& row) {
    Node& tips = addAt<Layout>(kTipsZ, "Json/SignIn/SignInItemTips.json");
    tips.get("Panel_Gray").onTap([&tips] { tips.removeFromParent(); });
    createIcon(tips.get("ItemNode"), row);
    tips.label("ItemNameTTF").setText(row.name);
    // A row without an item type counts as one piece.
    tips.label("Label_ItemNum").setText(row.itemType > 0 ? row.itemNum : 1);
    tips.get("ItemDescNode")
        .add<Label>(row.tips, "", kTipsTextSize)
        .setBox(kTipsTextBox)
        .setAlignment(HAlign::Left, VAlign::Top);
}

}  // namespace game
