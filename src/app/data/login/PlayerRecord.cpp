/*
 * Copies the server's base info into the player's values and answers from them whether a price can
 * be paid. `stockToPay` finds the stock for a kind, building on `amountOf`, and `canPay` compares
 * it with the price. Both forms of `refusalToPay` rest on `canPay`, so the decision is taken in
 * one place and they differ just in the text: the caller's own, or the one from `lackOf`.
 */
#include "app/data/login/PlayerRecord.h"

#include "app/data/Rows.h"
#include "app/data/login/MoneyType.h"
#include "config/MessageTips.h"
#include "db/EconomyTables.h"
#include "engine/base/Text.h"
#include "proto/hub.pb.h"

namespace game {

using namespace engine;

void PlayerRecord::fill(const cs::BaseInfo& info) {
    lv = info.lvl();
    exp = info.exp();
    tili = info.tili();
    vip = info.viplvl();
    totalCharge = info.chongzhicount();

    gold = info.gold();
    shuijing = info.shuijing();
    rmb = info.rmb();
    cureCoin = info.qcure();
    pvpGlory = info.jjcglory();
    cardScore = info.cardscore();
    wood = info.wood();
    iron = info.iron();
    cloth = info.cloth();
    rock = info.rock();
    xuanIron = info.xuaniron();
    silk = info.silk();
    qiRock = info.qirock();
    xlReel = info.xlreel();
    xlReelGao = info.xlreelgao();
    qReel = info.qreel();
    tsVal = info.tsval();
    maxTsVal = info.maxtsval();
    fastFightCoin = info.quickfightitem();
    // Index 0 holds quality 1, the order on which `essenceOf` relies.
    evolveCoin = {info.cardevolveitema(), info.cardevolveitemb(), info.cardevolveitemc(), info.cardevolveitemd(),
                  info.cardevolveiteme()};

    freeTiliTime = info.nextfreeaddtilitime();
    nextFreeAwardTime = info.nextfreeawardtime();
    nextVipFreeAwardTime = info.nextvipfreeawardtime();
    moneyCount = info.dayinfo().addtilimoneycount();
    diamondCount = info.dayinfo().addtilirmbcount();
    moneyRecruitCount = info.dayinfo().awardmoneycount();

    // The limits come from the row of the level that was set above, so `lv` has to be assigned
    // before this lookup.
    if (const auto* level = reportedRow(db::rolelvlDef, lv)) {
        maxExp = level->maxExp;
        maxTili = level->maxTili;
    }
}

// An empty result lets a caller tell a kind that is not counted here from a stock of 0. The
// quick-fight scrolls (24) give nothing although the record holds them; `stockToPay` adds them.
std::optional<int64_t> PlayerRecord::amountOf(int moneyType) const {
    switch (moneyType) {
        case MoneyType::kGold: return gold;
        case MoneyType::kCrystal: return shuijing;
        case MoneyType::kDiamond: return rmb;
        case MoneyType::kCureCoin: return cureCoin;
        case MoneyType::kGlory: return pvpGlory;
        case MoneyType::kWood: return wood;
        case MoneyType::kSteel: return iron;
        case MoneyType::kCloth: return cloth;
        case MoneyType::kRawStone: return rock;
        case MoneyType::kDarkIron: return xuanIron;
        case MoneyType::kSilk: return silk;
        case MoneyType::kRareStone: return qiRock;
        case MoneyType::kTrainingScroll: return xlReel;
        case MoneyType::kAdvancedTrainingScroll: return xlReelGao;
        case MoneyType::kSpeedUpScroll: return qReel;
        case MoneyType::kExplorePoints: return tsVal;
        default: return std::nullopt;
    }
}

bool PlayerRecord::canPay(int moneyType, int64_t amount) const {
    // A stock equal to the price is enough: 100 gold pays 100 but not 101. A kind without a stock
    // counts as 0, so it is refused for a price of 1 or more.
    return stockToPay(moneyType) >= amount;
}

std::optional<std::string> PlayerRecord::refusalToPay(int moneyType, int64_t amount, std::string_view lack) const {
    if (canPay(moneyType, amount)) return std::nullopt;
    return std::string(lack);
}

int64_t PlayerRecord::essenceOf(int quality) const {
    // The range is checked before indexing: quality 5 reads index 4, while 0 and 6 give 0.
    return quality >= 1 && quality <= std::ssize(evolveCoin) ? evolveCoin[quality - 1] : 0;
}

int64_t PlayerRecord::stockToPay(int moneyType) const {
    switch (moneyType) {
        case MoneyType::kFastFightScroll: return fastFightCoin;
        // -1 lies outside the `MoneyType` values, so the card score can share this switch without
        // a clash.
        case kCardScore: return cardScore;
        default: return amountOf(moneyType).value_or(0);
    }
}

// Builds the text without looking at the stock, so the caller must already know that the player
// cannot pay.
std::string PlayerRecord::lackOf(int moneyType, int64_t amount) {
    switch (moneyType) {
        case MoneyType::kGold: return std::string(MESSAGE_TIPS::COIN_NOT_ENOUGH);
        case MoneyType::kCrystal: return std::string(MESSAGE_TIPS::SHUIJING_NOT_ENOUTH);
        case MoneyType::kDiamond: return std::string(MESSAGE_TIPS::DIAMOND_NOT_ENOUGH);
        case MoneyType::kCureCoin: return std::string(MESSAGE_TIPS::QCOIN_NOT_ENOUGH);
        case MoneyType::kGlory: return std::string(MESSAGE_TIPS::GLORY_NOT_ENOUGH);
        case MoneyType::kTrainingScroll: return std::string(MESSAGE_TIPS::REEL_NOT_ENOUGH);
        case MoneyType::kAdvancedTrainingScroll: return std::string(MESSAGE_TIPS::REELGAO_NOT_ENOUGH);
        // This text takes the missing price as an argument; the other kinds with a case here have
        // a fixed text.
        case MoneyType::kSpeedUpScroll: return formatText(MESSAGE_TIPS::EXPLORE_QREEL_LACK, amount);
        case MoneyType::kExplorePoints: return std::string(MESSAGE_TIPS::EXPLORE_TSVAL_LACK);
        case MoneyType::kFastFightScroll: return std::string(MESSAGE_TIPS::FAST_FIGHT_NOT_ENOUGH);
        case kCardScore: return std::string(MESSAGE_TIPS::SCORE_NOT_ENOUGHT);
        default: {
            // Kinds without a text of their own, such as wood (11), share a general one that is
            // filled with the name from their `moneyDesc` row. Without a row the name stays empty.
            const auto* money = db::moneyDesc.require(moneyType);
            return formatText(MESSAGE_TIPS::MATERIAL_NOT_ENOUGH_ERR, money ? money->name : "");
        }
    }
}

std::optional<std::string> PlayerRecord::refusalToPay(int moneyType, int64_t amount) const {
    // Just the presence of a result counts here. The empty `lack` still comes back as a present,
    // empty string when the player cannot pay, so the test works without a text.
    if (!refusalToPay(moneyType, amount, {})) return std::nullopt;
    return lackOf(moneyType, amount);
}

}  // namespace game
