/*
 * Turns cards, purses and counts into the figures of card development: levels gained, bar
 * percentages, prices and whether they can be paid. The functions keep no state and take their
 * rates from the db tables and the constants below. The card form of previewStren runs the track
 * form once for each attribute, trainingPrice passes its rate and discount to trainingGold, and a
 * StuntPrice is worked out first and then handed to the purse checks. A missing row in the
 * strengthening, VIP, evolve or stunt table counts as zero.
 */
#include "app/data/growth/GrowthRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/data/cards/CardManager.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "db/EconomyTables.h"
#include "db/GrowthTables.h"

namespace game {
namespace {

constexpr int kTrainingGoldPerLevel = 25;
constexpr int kExpertTrainingGoldPerLevel = 75;
constexpr int kHighestPricedQuality = 5;
constexpr int kEvolvePriceConstants = 52;
constexpr int kMostStunts = 5;
constexpr double kPricePerLock = 0.5;
constexpr int kFreeCureSlots = 2;
constexpr std::array kCureSlotPrices{100, 200, 300, 400};

// The experience that leaving this level takes. A level without a row takes 0, which previewStren
// must not divide by.
int strenRequirement(int level) {
    const auto* row = db::cardStrenDef.find(level);
    return row ? row->exp : 0;
}

}  // namespace

// Pays for levels out of `pool`, while `total` keeps the whole sum for the bar. If level 3 takes
// 100 and level 4 takes 200, exp 40 and a gain of 300 make 340: two levels are paid, 40 remains,
// and the result is level 5, gain 2, percent 40 and previewPercent 340, given a cap above 5.
StrenPreview previewStren(const StrenTrack& track, std::span<const int> gains) {
    int level = track.level;
    int pool = track.exp;
    int total = track.exp;
    for (const int gain : gains) {
        pool += gain;
        total += gain;
        while (level < track.cap && strenRequirement(level) <= pool) pool -= strenRequirement(level++);
    }
    const int required = strenRequirement(track.level);
    const auto share = [required](int exp) { return required > 0 ? exp * 100 / required : 100; };
    const bool isCapped = level >= track.cap;
    // The gain comes from the level before clamping, so a track that starts above its cap shows
    // the cap and a gain of 0, not a negative one.
    return {.level = std::min(level, track.cap),
            .gain = level - track.level,
            .isCapped = isCapped,
            .percent = isCapped ? 100 : share(track.exp),
            .previewPercent = share(total)};
}

std::array<StrenPreview, 3> previewStren(const PlayerCard& target, const CardList& materials) {
    std::vector<int> wuli, zhili, fangyu;
    for (const CardPtr& card : materials) {
        wuli.push_back(card->getAddWuliExp());
        zhili.push_back(card->getAddZhiliExp());
        fangyu.push_back(card->getAddFnagyuExp());
    }
    const StrenInfo& info = target.getStrenInfo();
    const db::CardDef& kind = target.getCardInfo();
    return {previewStren({info.wuliLv, info.wuliExp, kind.wuliLvLimit}, wuli),
            previewStren({info.zhiliLv, info.zhiliExp, kind.zhiliLvLimit}, zhili),
            previewStren({info.fangyuLv, info.fangyuExp, kind.fangyuLvLimit}, fangyu)};
}

int trainingGold(int goldPerLevel, int level, int discount) {
    // The server rounds in the same order: 50 at 42 % off is 28.
    const double factor = (100 - discount) / 100.0;
    // The factor must stay a double. For 50 at 42 % off, 0.58 is stored slightly low, the product
    // falls just short of 29 and floor gives 28; whole-number arithmetic, 50 * 58 / 100, would
    // give 29 and disagree with the server.
    return static_cast<int>(std::floor(goldPerLevel * level * factor));
}

// VIP 0 or a level without a row pays the full rate. An expert training at card level 10 costs 75
// * 10 = 750, or 600 with 20 % off.
int trainingPrice(const PlayerCard& card, int vip, bool isExpert) {
    const auto* row = vip > 0 ? db::vipDef.find(vip) : nullptr;
    return trainingGold(isExpert ? kExpertTrainingGoldPerLevel : kTrainingGoldPerLevel, card.getLv(),
                        row ? row->cardStrenCost : 0);
}

EvolveTrainCost evolveTrainCost(int quality) {
    if (quality < 1 || quality > kHighestPricedQuality) return {};
    // Gold and crystal prices lie in adjacent constants: quality 1 reads 54 and 55, quality 5
    // reads 62 and 63. The range check above keeps the ids within that block.
    const int goldId = kEvolvePriceConstants + 2 * quality;
    return {db::constant(goldId), db::constant(goldId + 1)};
}

// Bars below the present level are full and those above it empty. The present one is measured
// against the row of the next level, so 30 of 120 shows 25; without such a row it shows 0.
int evolveBarPercent(const EvolveInfo& info, int barLevel) {
    if (barLevel != info.lv) return barLevel < info.lv ? 100 : 0;
    const auto* row = db::cardEvolveLevelDef.find(barLevel + 1);
    return row && row->exp > 0 ? 100 * info.exp / row->exp : 0;
}

StuntPrice stuntPrice(int stuntsHeld, int stuntsLocked) {
    const auto* row = db::stuntNumDef.require(std::min(stuntsHeld, kMostStunts));
    if (!row) return {};
    // Each lock adds half of the base price: a base of 15 costs 22.5 with one lock and 30 with
    // two. The fraction stays in the price and is dropped only by the purse checks, which compare
    // 22.
    const double factor = 1 + kPricePerLock * stuntsLocked;
    return {row->pebble * factor, row->diamond * factor, row->maxLockNum};
}

bool isPebbleEnough(const PlayerRecord& purse, const StuntPrice& price) {
    return !purse.refusalToPay(MoneyType::kCrystal, static_cast<int64_t>(std::floor(price.pebble)));
}

bool isDiamondEnough(const PlayerRecord& purse, const StuntPrice& price) {
    return !purse.refusalToPay(MoneyType::kDiamond, static_cast<int64_t>(std::floor(price.diamond)));
}

bool isGoldEnough(const PlayerRecord& purse, const PlayerCard& card, int slot) {
    // The slot is not checked here, so it must be one that activeUse has, counting from 1.
    return !purse.refusalToPay(MoneyType::kGold, card.getCardInfo().activeUse[slot - 1]);
}

CardPtr findBreakthroughMaterial(CardManager& cards, const PlayerCard& target, int slot) {
    const db::CardDef& kind = target.getCardInfo();
    // The first fit is returned, so the choice of the lowest card rests on this sort order.
    for (const CardPtr& card : cards.sortByCardLvUp()) {
        const bool fits = card->getId() == kind.activeID[slot - 1] && card->getLv() >= kind.activeLvl[slot - 1];
        const bool isFree = !card->isInPvpTeam() && !card->isOnCure() && card->getTeamIndex() == 0;
        // The target can be of the very kind that its slot asks for, so it is excluded by its
        // world id.
        if (fits && isFree && card->getWid() != target.getWid()) return card;
    }
    return nullptr;
}

// The first two slots are free and not for sale: 2 open slots give 100, 5 give 400, and 6 or fewer
// than 2 give nothing.
std::optional<int> nextCureSlotPrice(int openSlots) {
    const int bought = openSlots - kFreeCureSlots;
    if (bought < 0 || bought >= std::ssize(kCureSlotPrices)) return std::nullopt;
    return kCureSlotPrices[bought];
}

// Rounds up, so a cure shows at least 1 as soon as time has passed; 30,000 ms left of 120 s gives
// 75. The clamp covers a remaining time below zero or above the whole.
int cureProgress(int64_t millisecondsLeft, double secondsInAll) {
    const double done = 1 - static_cast<double>(millisecondsLeft) / (secondsInAll * 1000);
    return static_cast<int>(std::clamp(std::ceil(done * 100), 0.0, 100.0));
}

}  // namespace game
