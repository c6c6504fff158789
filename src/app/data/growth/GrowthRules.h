#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "app/data/cards/PlayerCard.h"

/// The previews, prices and conditions of card development. The server has the last word on each.
namespace game {

class CardManager;

/// One of a card's three strengthened attributes.
struct StrenTrack {
    int level = 0;
    int exp = 0;
    int cap = 0;
};

struct StrenPreview {
    int level = 0;
    int gain = 0;
    bool isCapped = false;
    int percent = 0;
    /// With the materials, still measured against the present level, so it may pass 100.
    int previewPercent = 0;
};

/// `gains` holds what each material gives.
StrenPreview previewStren(const StrenTrack& track, std::span<const int> gains);
/// Force, intellect and defence of the target once the materials are used up.
std::array<StrenPreview, 3> previewStren(const PlayerCard& target, const CardList& materials);

/// `discount` in percent.
int trainingGold(int goldPerLevel, int level, int discount);
/// The gold that one training of the card costs a player of that VIP level.
int trainingPrice(const PlayerCard& card, int vip, bool isExpert);

struct EvolveTrainCost {
    int gold = 0;
    int crystal = 0;
};

/// Nothing to pay for a quality without a price.
EvolveTrainCost evolveTrainCost(int quality);
/// How full the bar of an evolve level, 0 to 9, is.
int evolveBarPercent(const EvolveInfo& info, int barLevel);

struct StuntPrice {
    double pebble = 0;  ///< crystal
    double diamond = 0;
    int maxLockNum = 0;
};

inline constexpr int kStuntPlaces = 21;
inline constexpr int kStuntLearnLevel = 10;
inline bool canLearnStunts(const PlayerCard& card) {
    return card.getLv() >= kStuntLearnLevel;
}
/// A stunt and its advanced form share a place.
constexpr int stuntPlace(int stuntId) {
    return stuntId > kStuntPlaces ? stuntId - kStuntPlaces : stuntId;
}
StuntPrice stuntPrice(int stuntsHeld, int stuntsLocked);
/// Whether the player's crystal pays one learning, which diamonds pay when it does not. A part of a unit is not
/// charged, as the server charges it.
bool isPebbleEnough(const PlayerRecord& purse, const StuntPrice& price);
/// Whether her diamonds pay one learning.
bool isDiamondEnough(const PlayerRecord& purse, const StuntPrice& price);

/// Whether the player's gold pays the breakthrough of the slot, from 1.
bool isGoldEnough(const PlayerRecord& purse, const PlayerCard& card, int slot);
/// The lowest free card that the breakthrough slot, from 1, accepts; null without one. Sorts the bag.
CardPtr findBreakthroughMaterial(CardManager& cards, const PlayerCard& target, int slot);

/// In diamonds; nothing when no further slot is for sale.
std::optional<int> nextCureSlotPrice(int openSlots);
int cureProgress(int64_t millisecondsLeft, double secondsInAll);

}  // namespace game
