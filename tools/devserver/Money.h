#pragma once

#include <cstdint>

namespace cs {
class BaseInfo;
}

namespace devserver {

/// The keys of `moneyDesc` that name a stock of the player's.
enum MoneyType : int {
    kGold = 1,
    kCrystal = 2,
    kDiamond = 3,
    kCureCoin = 7,
    kGlory = 10,
    kWood = 11,
    kSteel = 12,
    kCloth = 13,
    kRawStone = 14,
    kDarkIron = 15,
    kSilk = 16,
    kRareStone = 17,
    kTrainingScroll = 18,
    kAdvancedScroll = 19,
    kSpeedUpScroll = 20,
    kExplorePoints = 21,
    kQuickFightScroll = 24,
    kFirstEssence = 26,
    kLastEssence = 30,
};

bool isMoney(int moneyType);
/// Both throw `std::invalid_argument` for an id that names no stock.
int64_t stockOf(const cs::BaseInfo& base, int moneyType);
void setStock(cs::BaseInfo& base, int moneyType, int64_t amount);

/// `price` doubled `times` times; far beyond any purse rather than overflowing.
int64_t doubled(int price, int times);

}  // namespace devserver
