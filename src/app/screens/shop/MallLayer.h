#pragma once

#include "app/data/shop/ShopData.h"
#include "app/screens/shop/ShopGirl.h"
#include "app/screens/shop/VipPanel.h"
#include "app/shell/AnimatedLayer.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/scene/Node.h"

namespace game {

/// The mall: diamond packs and item bundles on two tabs, under the player's VIP standing.
class MallLayer : public AnimatedLayer {
public:
    MallLayer();

protected:
    void onEnter() override;

private:
    void goodsTypeSel(GoodsType type);
    void setGoodsByType(GoodsType type);
    void setGoodsDetail(engine::Node& row, const db::ShopDef& offer);
    void updateGoodsTips();
    void buyVerify(const db::ShopDef& offer);
    void onShopRes(bool bought);

    ShopData& shop_;
    TabGroup tabs_;
    VipPanel vip_;
    ShopGirl girl_;
};

}  // namespace game
