#include "app/data/login/PlayerRecord.h"

#include "app/data/Rows.h"
#include "app/data/login/MoneyType.h"
#include "db/EconomyTables.h"
#include "proto/hub.pb.h"

namespace game {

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
    evolveCoin = {info.cardevolveitema(), info.cardevolveitemb(), info.cardevolveitemc(), info.cardevolveitemd(),
                  info.cardevolveiteme()};

    freeTiliTime = info.nextfreeaddtilitime();
    nextFreeAwardTime = info.nextfreeawardtime();
    nextVipFreeAwardTime = info.nextvipfreeawardtime();
    moneyCount = info.dayinfo().addtilimoneycount();
    diamondCount = info.dayinfo().addtilirmbcount();
    moneyRecruitCount = info.dayinfo().awardmoneycount();

    if (const auto* level = reportedRow(db::rolelvlDef, lv)) {
        maxExp = level->maxExp;
        maxTili = level->maxTili;
    }
}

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
    return amountOf(moneyType).value_or(0) >= amount;
}

std::optional<std::string> PlayerRecord::refusalToPay(int moneyType, int64_t amount, std::string_view lack) const {
    if (canPay(moneyType, amount)) return std::nullopt;
    return std::string(lack);
}

int64_t PlayerRecord::essenceOf(int quality) const {
    return quality >= 1 && quality <= std::ssize(evolveCoin) ? evolveCoin[quality - 1] : 0;
}

}  // namespace game
