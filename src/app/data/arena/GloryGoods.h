#pragma once

#include <vector>

namespace db {
struct JjcShopRow;
}

namespace game {

class PvpManager;

/// A good of the glory store as it stands for the player today.
struct GloryGood {
    /// In the order of the store's list.
    enum class State { Buyable, SoldOut, Locked };

    const db::JjcShopRow* def;
    State state;
    int left;  ///< purchases left today
};

/// Every good, by state and then by id.
std::vector<GloryGood> listGloryGoods(const PvpManager& arena);

}  // namespace game
