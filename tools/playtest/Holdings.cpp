/*
 * Reduces a player to a map from names to texts, so that the client's mirror and the server's
 * state can be compared without knowing each other's types. Both of() functions must produce the
 * same names and the same wording, since the comparison is of plain text; roleValues() and
 * cardText() are shared for that reason. addServerRecords() adds entries that the client's side
 * never gets, so it suits comparing one server state with another. differences() then reports
 * where two maps part.
 */
#include "playtest/Holdings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/cards/PlayerCard.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/shop/MonthCardData.h"
#include "devserver/Player.h"
#include "devserver/state/arena.pb.h"
#include "devserver/state/campaign.pb.h"
#include "devserver/state/shop.pb.h"

namespace playtest {

namespace {

/// The player's values that the client keeps, by the name that the server's record gives them.
std::vector<std::pair<std::string, int64_t>> roleValues(const game::PlayerRecord& record) {
    // The names are also looked up as protobuf field names by roleValue(), so a misspelt one
    // compiles and throws only when the server's side is read. A line added here is compared on
    // both sides without further change.
    return {{"Lvl", record.lv},
            {"Exp", record.exp},
            {"Tili", record.tili},
            {"Gold", record.gold},
            {"Shuijing", record.shuijing},
            {"RMB", record.rmb},
            {"QCure", record.cureCoin},
            {"JjcGlory", record.pvpGlory},
            {"Wood", record.wood},
            {"Iron", record.iron},
            {"Cloth", record.cloth},
            {"Rock", record.rock},
            {"XuanIron", record.xuanIron},
            {"Silk", record.silk},
            {"QiRock", record.qiRock},
            {"XLReel", record.xlReel},
            {"XLReelGao", record.xlReelGao},
            {"QReel", record.qReel},
            {"TSVal", record.tsVal},
            {"MaxTSVal", record.maxTsVal},
            {"QuickFightItem", record.fastFightCoin},
            {"CardEvolveItemA", record.evolveCoin[0]},
            {"CardEvolveItemB", record.evolveCoin[1]},
            {"CardEvolveItemC", record.evolveCoin[2]},
            {"CardEvolveItemD", record.evolveCoin[3]},
            {"CardEvolveItemE", record.evolveCoin[4]},
            {"VipLvl", record.vip},
            {"ChongZhiCount", record.totalCharge},
            {"CardScore", record.cardScore},
            {"AddTiliMoneyCount", record.moneyCount},
            {"AddTiliRMBCount", record.diamondCount},
            {"AwardMoneyCount", record.moneyRecruitCount}};
}

int64_t roleValue(const cs::BaseInfo& base, const std::string& name) {
    const google::protobuf::Message* holder = &base;
    const google::protobuf::FieldDescriptor* field = base.GetDescriptor()->FindFieldByName(name);
    if (!field) {
        // The holder moves along with the field, because a field can only be read through the
        // reflection of the message type that declares it. If the day's record is unset, protobuf
        // gives its default instance, and the value reads as the field's default.
        holder = &base.dayinfo();
        field = holder->GetDescriptor()->FindFieldByName(name);
    }
    if (!field) throw std::logic_error("the server's record has no value " + name);
    const auto* reflection = holder->GetReflection();
    // Whatever is not int32 is read as int64, and protobuf aborts on a mismatch, so a value in the
    // table must be one of these two on the server.
    return field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 ? reflection->GetInt32(*holder, field)
                                                                                 : reflection->GetInt64(*holder, field);
}

std::string cardText(int id, int level, int hp, std::vector<int64_t> arms) {
    // The two sides may list worn arms in different orders, which must not count as a difference.
    // Arms 9 and 4 on a card give "id 7 level 3 hp 120 arms [4 9]".
    std::ranges::sort(arms);
    return fmt::format("id {} level {} hp {} arms [{}]", id, level, hp, fmt::join(arms, " "));
}

}  // namespace

Holdings Holdings::of(const game::MainPlayer& player) {
    Holdings holdings;
    auto& values = holdings.values_;
    for (const auto& [name, value] : roleValues(player.record())) values[name] = std::to_string(value);
    for (const auto& card : player.getCardManager().getPlayerCardList()) {
        std::vector<int64_t> arms;
        // The slot is left out, so the same arms worn in other slots compare as equal.
        for (const auto& [slot, arm] : card->getArm()) arms.push_back(arm.getWid());
        // Keyed by wid rather than id, which keeps two cards of the same id apart.
        values[fmt::format("card {}", card->getWid())] = cardText(card->getId(), card->getLv(), card->getHp(), arms);
    }
    for (const auto& arm : player.getArmManager().getArmList()) {
        values[fmt::format("arm {}", arm.getWid())] = fmt::format("id {}", arm.getId());
    }
    // Entries with the same wid fall together in the map; the sizes of the lists still show such a
    // duplicate.
    values["cards"] = std::to_string(player.getCardManager().getPlayerCardList().size());
    values["arms"] = std::to_string(player.getArmManager().getArmList().size());
    values["frontier"] = std::to_string(player.getLevelManager().getMaxSectionInfo().maxSectionId);
    values["month card until"] = std::to_string(player.getMonthCardData().getExpireTime());
    return holdings;
}

Holdings Holdings::of(devserver::Player& player) {
    Holdings holdings;
    auto& values = holdings.values_;
    // An empty record serves only to list the names; its values are ignored.
    for (const auto& [name, ignored] : roleValues({})) values[name] = std::to_string(roleValue(player.base(), name));
    for (const cs::CardRecord& card : player.account().cards().cards()) {
        std::vector<int64_t> arms;
        for (const cs::CardArm& worn : card.arms()) arms.push_back(worn.arm().wid());
        // Key and text must match the client's version above to the letter, or every card would be
        // reported twice, each time as missing on one side.
        values[fmt::format("card {}", card.wid())] = cardText(card.id(), card.lvl(), card.hp(), arms);
    }
    for (const cs::ArmRecord& arm : player.account().arms().arms()) {
        values[fmt::format("arm {}", arm.wid())] = fmt::format("id {}", arm.armid());
    }
    values["cards"] = std::to_string(player.account().cards().cards_size());
    values["arms"] = std::to_string(player.account().arms().arms_size());
    values["frontier"] = std::to_string(player.account().frontier().currsectionid());
    values["month card until"] = std::to_string(player.state<devserver::state::Shop>().month_card().expiretime());
    return holdings;
}

void Holdings::addServerRecords(devserver::Player& player) {
    // The short form stays on one line, which keeps differences() at one line for each value.
    values_["shop"] = player.state<devserver::state::Shop>().ShortDebugString();
    values_["campaign run"] = player.state<devserver::state::Run>().ShortDebugString();
    values_["arena bout"] = player.state<devserver::state::Arena>().bout().ShortDebugString();
    // Unlike worn arms, these are not sorted, so their order counts in the comparison.
    values_["elite passed"] = fmt::format("{}", fmt::join(player.account().elite_passed(), " "));
    values_["arena rank"] = std::to_string(player.account().arena_rank());
}

std::string Holdings::differences(const Holdings& other, const std::string& mine, const std::string& theirs) const {
    std::string lines;
    const auto valueIn = [](const Holdings& holdings, const std::string& name) {
        const auto found = holdings.values_.find(name);
        return found == holdings.values_.end() ? std::string("(none)") : found->second;
    };
    // The union of both sides' names, so that an entry found on one side only is reported against
    // "(none)", and one found on both is reported once. With "client" and "server" as labels, a
    // line reads "Gold: client 100, server 90".
    std::set<std::string> names;
    for (const auto& [name, value] : values_) names.insert(name);
    for (const auto& [name, value] : other.values_) names.insert(name);
    for (const std::string& name : names) {
        const std::string a = valueIn(*this, name), b = valueIn(other, name);
        if (a != b) lines += fmt::format("  {}: {} {}, {} {}\n", name, mine, a, theirs, b);
    }
    return lines;
}

}  // namespace playtest
