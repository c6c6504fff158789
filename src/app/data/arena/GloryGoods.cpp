/*
 * Joins each row of the glory store's table with the player's purchases and tier from the arena.
 */
#include "app/data/arena/GloryGoods.h"

#include <algorithm>

#include "app/data/arena/PvpManager.h"
#include "db/ArenaTables.h"

namespace game {

std::vector<GloryGood> listGloryGoods(const PvpManager& arena) {
    using enum GloryGood::State;
    std::vector<GloryGood> goods;
    for (const db::JjcShopRow& def : db::JjcShopDef) {
        const int left = std::max(def.dayLimit - arena.getBuyNum(def.id), 0);
        const bool isLocked = arena.getPvpInfo().pvpLv < def.lvLimit;
        // The tier lock is tested first, so a good above the player's tier is Locked even with
        // purchases left.
        goods.push_back({&def, isLocked ? Locked : left > 0 ? Buyable : SoldOut, left});
    }
    std::ranges::stable_sort(goods, {}, &GloryGood::state);
    return goods;
}

}  // namespace game
