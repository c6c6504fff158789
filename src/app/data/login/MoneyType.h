#pragma once

/// The kinds of money and items: keys of `moneyDesc`, shared by costs, rewards and icons.
namespace game::MoneyType {

inline constexpr int kGold = 1;
inline constexpr int kCrystal = 2;
inline constexpr int kDiamond = 3;
inline constexpr int kCureCoin = 7;
inline constexpr int kGlory = 10;
inline constexpr int kWood = 11;
inline constexpr int kSteel = 12;
inline constexpr int kCloth = 13;
inline constexpr int kRawStone = 14;
inline constexpr int kDarkIron = 15;
inline constexpr int kSilk = 16;
inline constexpr int kRareStone = 17;
inline constexpr int kTrainingScroll = 18;
inline constexpr int kAdvancedTrainingScroll = 19;
inline constexpr int kSpeedUpScroll = 20;
inline constexpr int kExplorePoints = 21;
inline constexpr int kFastFightScroll = 24;

/// The evolve essence of a quality from 1 to 5.
constexpr int essence(int quality) {
    return 25 + quality;
}

}  // namespace game::MoneyType
