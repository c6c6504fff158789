/*
 * Groups the mall's offers by category once, at construction, and tracks which ones were bought.
 * `buy` sends a voucher to `ChargeOrders` where that is available and anything else to the server.
 * `onShopRes` handles the server's own answers; an order placed with `ChargeOrders` is answered
 * there instead.
 */
#include "app/data/shop/ShopData.h"

#include "app/data/shop/ChargeOrders.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "db/EconomyTables.h"
#include "engine/base/Log.h"
#include "proto/shop.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

ShopData::ShopData(Net& net, ChargeOrders& orders)
    : net_(net), orders_(orders), answers_(net.addEvent(MSG_TYPE::SHOP_RES, this, &ShopData::onShopRes)) {
    initAllGoodsInfo();
}

void ShopData::initAllGoodsInfo() {
    using enum GoodsType;
    // Listing the four keys first gives a category without offers an empty list. The pointers
    // refer to rows of `db::shopDef`.
    allGoods_ = {{VOUCHER, {}}, {TOOL, {}}, {STUFF, {}}, {LIMIT, {}}};
    for (const db::ShopDef& offer : db::shopDef) allGoods_[static_cast<GoodsType>(offer.category)].push_back(&offer);
    // Packs of equal size keep their table order.
    std::ranges::stable_sort(allGoods_[VOUCHER], {}, &db::ShopDef::getnum);
}

void ShopData::shopInfoReq() {
    send(cs::SHOP_TYPE_QUERY, 0);
}

void ShopData::buy(const db::ShopDef& offer) {
    if (static_cast<GoodsType>(offer.category) == GoodsType::VOUCHER && ChargeOrders::isAvailable()) {
        rmbShopReq(offer.id, 1, offer.buyprice);
    } else {
        shopBuyReq(offer.id);
    }
}

void ShopData::shopBuyReq(int offerId) {
    send(cs::SHOP_TYPE_BUY, offerId);
}

void ShopData::rmbShopReq(int offerId, int count, int price) {
    // The count is widened first, so the product is computed in 64 bits.
    orders_.onPayReq(ChargeType::SHOP, offerId, int64_t{count} * price, GAME_CHARGE_ITEMNAME::DIAMOND);
}

void ShopData::send(int op, int offerId) {
    auto request = getMsgInfo(MSG_TYPE::SHOP_REQ);
    request.set_type(op);
    request.set_id(offerId);
    net_.send(MSG_TYPE::SHOP_REQ, request);
}

void ShopData::onShopRes(const cs::ShopRes& answer) {
    if (answer.succ() != 0) {
        logLine("SHOP_RES of type {} failed with code {}", answer.type(), answer.succ());
        dispatchEvent(EVENT_CODE::SHOP_UPDATE, false);
    } else if (answer.type() == cs::SHOP_TYPE_QUERY) {
        // A successful query updates the ids without an event, whereas a purchase raises one after
        // the update.
        boughtIDs_.assign(answer.boughtids());
    } else if (answer.type() == cs::SHOP_TYPE_BUY) {
        boughtIDs_.assign(answer.boughtids());
        dispatchEvent(EVENT_CODE::SHOP_UPDATE, true);
    }
}

}  // namespace game
