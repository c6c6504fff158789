/*
 * Maps money ids to the fields of the player's base record through one table of getters and
 * setters. The functions that take a money id all search that table, so a new kind of money needs
 * only its id and a row there.
 */
#include "devserver/Money.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "proto/hub.pb.h"

namespace devserver {

namespace {

using Base = cs::BaseInfo;

// The member pointers let a stock be read and written without a switch over the ids.
struct Stock {
    int moneyType;
    int64_t (Base::*get)() const;
    void (Base::*set)(int64_t);
};

// The essences hold consecutive ids, 26 to 30, one row each.
constexpr Stock kStocks[] = {
    {kGold, &Base::gold, &Base::set_gold},
    {kCrystal, &Base::shuijing, &Base::set_shuijing},
    {kDiamond, &Base::rmb, &Base::set_rmb},
    {kCureCoin, &Base::qcure, &Base::set_qcure},
    {kGlory, &Base::jjcglory, &Base::set_jjcglory},
    {kWood, &Base::wood, &Base::set_wood},
    {kSteel, &Base::iron, &Base::set_iron},
    {kCloth, &Base::cloth, &Base::set_cloth},
    {kRawStone, &Base::rock, &Base::set_rock},
    {kDarkIron, &Base::xuaniron, &Base::set_xuaniron},
    {kSilk, &Base::silk, &Base::set_silk},
    {kRareStone, &Base::qirock, &Base::set_qirock},
    {kTrainingScroll, &Base::xlreel, &Base::set_xlreel},
    {kAdvancedScroll, &Base::xlreelgao, &Base::set_xlreelgao},
    {kSpeedUpScroll, &Base::qreel, &Base::set_qreel},
    {kExplorePoints, &Base::tsval, &Base::set_tsval},
    {kQuickFightScroll, &Base::quickfightitem, &Base::set_quickfightitem},
    {kFirstEssence, &Base::cardevolveitema, &Base::set_cardevolveitema},
    {kFirstEssence + 1, &Base::cardevolveitemb, &Base::set_cardevolveitemb},
    {kFirstEssence + 2, &Base::cardevolveitemc, &Base::set_cardevolveitemc},
    {kFirstEssence + 3, &Base::cardevolveitemd, &Base::set_cardevolveitemd},
    {kLastEssence, &Base::cardevolveiteme, &Base::set_cardevolveiteme},
};

// The reference stays good, as it points into the static table.
const Stock& stock(int moneyType) {
    const auto found = std::ranges::find(kStocks, moneyType, &Stock::moneyType);
    if (found == std::end(kStocks)) throw std::invalid_argument(fmt::format("money {} names no stock", moneyType));
    return *found;
}

}  // namespace

bool isMoney(int moneyType) {
    return std::ranges::count(kStocks, moneyType, &Stock::moneyType) > 0;
}

int64_t stockOf(const cs::BaseInfo& base, int moneyType) {
    return (base.*stock(moneyType).get)();
}

void setStock(cs::BaseInfo& base, int moneyType, int64_t amount) {
    (base.*stock(moneyType).set)(amount);
}

// A price of 100 doubled 3 times is 800. A negative count leaves the price as it is, and one above
// 31 counts as 31: even the largest int shifted that far stays below the limit of int64_t.
int64_t doubled(int price, int times) {
    return int64_t{price} << std::clamp(times, 0, 31);
}

}  // namespace devserver
