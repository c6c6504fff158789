#pragma once

#include <map>
#include <vector>

#include "app/data/IdList.h"
#include "app/data/Model.h"

namespace db {
struct ShopDef;
}

namespace game {

class ChargeOrders;

/// The `category` of an offer. Vouchers are diamond packs for real money, tools are bundles for diamonds.
enum class GoodsType { VOUCHER = 1, TOOL = 2, STUFF = 3, LIMIT = 4 };

namespace EVENT_CODE {
/// A purchase succeeded (true), or a purchase or a query failed.
inline constexpr engine::Event<bool> SHOP_UPDATE{"shopUpdate"};
}  // namespace EVENT_CODE

/// The offers of the mall, and which of them the player has bought before.
class ShopData : public engine::EventSource {
public:
    using Goods = std::map<GoodsType, std::vector<const db::ShopDef*>>;

    ShopData(Net& net, ChargeOrders& orders);

    /// A list for each of the four categories; the packs by ascending size.
    const Goods& getGoodsData() const { return allGoods_; }
    bool isAlreadyBoughtId(int offerId) const { return boughtIDs_.contains(offerId); }

    void shopInfoReq();
    /// Buys one: a pack through the publisher where that is how this build pays, anything else from the server.
    void buy(const db::ShopDef& offer);
    void shopBuyReq(int offerId);
    void rmbShopReq(int offerId, int count, int price);

private:
    void initAllGoodsInfo();
    void send(int op, int offerId);
    void onShopRes(const cs::ShopRes& answer);

    Net& net_;
    ChargeOrders& orders_;
    Goods allGoods_;
    IdList boughtIDs_;
    engine::Subscription answers_;
};

}  // namespace game
