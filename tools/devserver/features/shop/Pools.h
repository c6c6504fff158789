#pragma once

#include <vector>

namespace devserver {

/// The `type` of a row of `cardAwardDef`.
enum class Pool { Common = 2, ScoreShop = 3, DiamondOne = 4, DiamondTen = 5 };

/// The ids of the pool's cards of one quality.
std::vector<int> cardsOf(Pool pool, int quality);

}  // namespace devserver
