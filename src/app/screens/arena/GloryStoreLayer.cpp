/*
 * Shows the goods of the arena's glory store in rows and requests an exchange when a row's button
 * is pressed. Two events from pvp() drive the display: GLORY_STORE redraws the rows, and STORE_BUY
 * redraws them and announces the purchase. The id of the good last requested is kept between the
 * press and that event, because the event's listener gets no arguments.
 */
#include "app/screens/arena/GloryStoreLayer.h"

#include "app/data/arena/PvpManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "db/ArenaTables.h"
#include "db/CardTables.h"
#include "db/EquipmentTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArmScale = 0.3f;

void drawPicture(Node& row, const db::JjcShopRow& good) {
    Sprite& item = row.image("Item");
    Sprite& frame = row.image("Frame");
    // Rows are drawn again in place, so traces of the previous drawing go first. Otherwise the 0.3
    // scale of an arm icon and a quality frame could linger on a picture that has neither.
    item.setScale(1);
    frame.hide();
    // The order decides when several columns are filled: tili, then money, then card, then arm.
    // With tili 2 the picture is "photo/shopIcon/tili2.png", whatever the other columns hold. If
    // the arm is not found either, the item keeps its old texture.
    if (good.tili != 0) {
        item.setTexture(formatText("photo/shopIcon/tili%d.png", good.tili));
    } else if (good.moneyType != 0) {
        item.setTexture(formatText("photo/moneyIcon/money%d.png", good.moneyType));
    } else if (const db::CardDef* card = db::cardDef.find(good.cardID)) {
        item.setTexture(Common::getSmallIconPathById(card->icon));
        frame.setTexture(Common::getSmallIconBorderByQuality(card->quality)).show();
    } else if (const db::ArmDef* arm = db::armDef.require(good.armID)) {
        item.setTexture(Common::getArmIconById(arm->icon)).setScale(kArmScale);
        frame.setTexture(Common::getQualityFrame(arm->quality)).show();
    }
}

std::string hintOf(const GloryGood& good) {
    switch (good.state) {
        case GloryGood::State::Buyable: return formatText(MESSAGE_TIPS::GLORY_TODAY, good.left);
        case GloryGood::State::SoldOut: return std::string(MESSAGE_TIPS::GLORY_NO_CHANCE);
        // A locked good has no hint; its notice goes to a label of its own in drawRow.
        default: return {};
    }
}

std::string lockNoticeOf(const db::JjcShopRow& good) {
    const db::JjcLvlRow* tier = db::JjcLvlDef.require(good.lvLimit);
    // Without a tier row the notice is the general text alone.
    return std::string(MESSAGE_TIPS::GLORY_LV_LIMIT) + (tier ? tier->gname : "");
}

}  // namespace

GloryStoreLayer::GloryStoreLayer()
    : PvpListPanel("Json/Pvp/GloryStore.json", "Json/Pvp/Goods.json", db::JjcShopDef.count()),
      msgBox_(add<MessageBoxLayer>()) {
    updateAndShow();
}

void GloryStoreLayer::onEnter() {
    whileEntered(pvp().addEventListener(PVP_EVENT::GLORY_STORE, [this] { drawGoods(); }));
    whileEntered(pvp().addEventListener(PVP_EVENT::STORE_BUY, [this] { onBought(); }));
}

void GloryStoreLayer::requestData() {
    pvp().reqShopInfo();
}

void GloryStoreLayer::toast(std::string_view text) {
    msgBox_.showText(text);
}

void GloryStoreLayer::drawGoods() {
    const std::vector<GloryGood> goods = listGloryGoods(pvp());
    // The iterator moves on once per row with no test for the end, so listGloryGoods must give at
    // least as many goods as there are rows. The constructor takes the row count from JjcShopDef.
    auto good = goods.begin();
    for (Node* row : rows()) drawRow(row->show(), *good++);
    label("Label_CurGlory").setText(formatText("%d/%d", mainPlayer().getPvpGlory(), PvpInfo::maxGlory));
}

void GloryStoreLayer::drawRow(Node& row, const GloryGood& good) {
    const db::JjcShopRow& def = *good.def;
    drawPicture(row, def);
    row.label("Name").setText(def.name);
    row.label("Info").setText(def.glory);
    row.label("Hint").setText(hintOf(good));

    const bool isLocked = good.state == GloryGood::State::Locked;
    row.get("mask").setVisible(isLocked);
    row.label("Label_LimitHit").setText(isLocked ? lockNoticeOf(def) : "");

    // The button's disabled picture is the grey one.
    Button& button = row.get<Button>("exchangeBtn");
    // The handler refers to the table row and not to the GloryGood, which is gone once drawGoods
    // returns.
    onButton(button, [this, &def] { exchange(def); });
    // A buyable good has an active button, a sold-out one a visible but disabled button, and a
    // locked one none.
    button.setEnabled(good.state == GloryGood::State::Buyable).setVisible(!isLocked);
}

void GloryStoreLayer::exchange(const db::JjcShopRow& good) {
    // A refusal ends here, before the id is changed or anything is requested.
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kGlory, good.glory)) return toast(*refusal);
    // Set ahead of the request, so that the id is in place whenever STORE_BUY arrives.
    curExchangeId_ = good.id;
    pvp().reqBuyItem(good.id);
}

void GloryStoreLayer::onBought() {
    drawGoods();
    // An id that the table does not know leaves the redraw without a notice.
    if (const auto* good = db::JjcShopDef.find(curExchangeId_)) {
        toast(formatText(MESSAGE_TIPS::GLORY_GET_GOODS, good->name));
    }
}

}  // namespace game
