/*
 * Lists the goods of one category at a time and buys one after the player confirms it in a panel.
 * A tab leads to goodsTypeSel, which sets the panel's currency and has the list rebuilt from
 * ShopData. A row's button opens the shared panel through buyVerify, and the panel's own button
 * sends the purchase. The outcome returns as an event to onShopRes, which finds rows to update by
 * the offer id kept in their tags.
 */
#include "app/screens/shop/MallLayer.h"

#include <fmt/format.h>

#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/EconomyTables.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace game {

using namespace engine;

namespace {

// Indexed by tab number, so the order must match the button names given to tabs_: 0 is voucherBtn,
// 1 is toolBtn.
constexpr GoodsType kTabTypes[] = {GoodsType::VOUCHER, GoodsType::TOOL};
constexpr int kBuyCount = 1;
constexpr float kDiamondScale = 0.5f;

bool isPack(const db::ShopDef& offer) {
    return static_cast<GoodsType>(offer.category) == GoodsType::VOUCHER;
}

// Packs are pictured by the amount they give and other goods by their type: a pack with getnum 60
// uses photo/shopIcon/60.png.
std::string pictureOf(const db::ShopDef& offer) {
    return isPack(offer) ? fmt::format("photo/shopIcon/{}.png", offer.getnum)
                         : fmt::format("photo/moneyIcon/money{}.png", offer.type);
}

}  // namespace

MallLayer::MallLayer()
    : AnimatedLayer("Json/MallLayer/MallLayer.json", HubState::SHOP),
      shop_(mainPlayer().getShopData()),
      tabs_(layout(), {"voucherBtn", "toolBtn"}, [this](int tab) { goodsTypeSel(kTabTypes[tab]); }),
      vip_(layout()),
      girl_(layout()) {
    get("stuffBtn").hide();
    get("limitBtn").hide();
    onButton(get("buyVerify/cancelBtn"), [this] { get("buyVerify").hide(); });
    goodsTypeSel(GoodsType::VOUCHER);
    shop_.shopInfoReq();
}

void MallLayer::onEnter() {
    AnimatedLayer::onEnter();
    whileEntered(shop_.addEventListener(EVENT_CODE::SHOP_UPDATE, [this](bool bought) { onShopRes(bought); }));
    app().playSound(SOUNDS_FX::MALL);
}

void MallLayer::goodsTypeSel(GoodsType type) {
    Sprite& currency = image("buyVerify/currency");
    if (type == GoodsType::VOUCHER) {
        currency.setTexture("Json/MallLayer/yuan.png").setScale(1);
    } else {
        // The scale is set in both branches because the same sprite serves both tabs and would
        // otherwise keep the other currency's size.
        currency.setTexture("photo/moneyIcon/money3.png").setScale(kDiamondScale);
    }
    setGoodsByType(type);
}

void MallLayer::setGoodsByType(GoodsType type) {
    auto& list = get<ListView>("GoodsList");
    list.removeAllItems();
    // The model is chosen before any row is added. Both models need the child names that
    // setGoodsDetail and updateGoodsTips look up, since the same code fills either.
    list.setItemModel(type == GoodsType::VOUCHER ? "Json/MallLayer/Diamond.json" : "Json/MallLayer/Stuff.json");
    for (const db::ShopDef* offer : shop_.getGoodsData().at(type)) setGoodsDetail(list.addItem(), *offer);
    list.scrollToStart();
    updateGoodsTips();
}

void MallLayer::setGoodsDetail(Node& row, const db::ShopDef& offer) {
    row.setTag(offer.id);
    row.label("name").setText(offer.name);
    row.label("describe").setText(formatText(MESSAGE_TIPS::EXTRAGIVE, offer.extraDiamond));
    row.label("price").setText((isPack(offer) ? "NT$ " : "X") + std::to_string(offer.buyprice));
    row.image("pic").setTexture(pictureOf(offer));
    // The handler holds a reference, not a copy, so the ShopDef must outlive the row and the panel
    // opened from it.
    row.get("buyBtn").onTap([this, &offer] { buyVerify(offer); });
}

// Only hides the mark on offers already bought. It relies on the tag set by setGoodsDetail, so it
// runs after the rows are filled.
void MallLayer::updateGoodsTips() {
    for (Node* row : get<ListView>("GoodsList").items()) {
        if (shop_.isAlreadyBoughtId(static_cast<int>(row->tag()))) row->get("first").hide();
    }
}

void MallLayer::buyVerify(const db::ShopDef& offer) {
    Node& panel = get("buyVerify").show();
    const std::string picture = pictureOf(offer);
    // Falls back to a fixed picture when the offer's own file does not exist.
    panel.image("goodsIcon").setTexture(files().exists(picture) ? picture : "photo/shopIcon/6480.png");
    panel.label("goodsName").setText(offer.name);
    panel.label("buyNum").setText(kBuyCount);
    panel.label("money").setText(kBuyCount * offer.buyprice);
    // Set at each opening, because one panel serves all offers and its button must buy the one now
    // shown.
    onButton(panel.get("buyBtn"), [this, &panel, &offer] {
        panel.hide();
        shop_.buy(offer);
    });
}

void MallLayer::onShopRes(bool bought) {
    // A failed purchase leaves the VIP display and the marks alone and only reports the result.
    if (bought) {
        vip_.setVipInfo();
        updateGoodsTips();
    }
    runningScene().showMessageBox(bought ? MESSAGE_TIPS::SHOPITEM_SUCC : MESSAGE_TIPS::SHOPITEM_FAIL);
    app().playSound(SOUNDS_FX::SHOPBUYSUCC);
}

}  // namespace game
