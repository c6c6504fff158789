/*
 * Holds the materials and arms laid on the forge's plate, sends them off as forge, fuse or recast
 * requests, and keeps the last outcome. A request first clears the earlier result of its kind, and
 * onForgeRes fills it in on success without dispatching an event, so callers have to read the
 * result themselves. Fuse gains are not taken from the answer but from the player's stocks,
 * compared with those noted before the request. Recipes arrive separately, are checked by
 * readRecipe and are grouped by star.
 */
#include "app/data/forge/ForgeMgr.h"

#include <algorithm>

#include "app/data/Rows.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "proto/forge.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

// Recipes are kept for stars 1 to this one; others are dropped in onFormulaRes.
constexpr int kHighestStar = 4;
/// Each unit of an applied recipe becomes a sprite.
constexpr int kMostUnitsOfAKind = 999;

void describe(const Arm& arm, cs::ArmRecord& record) {
    record.set_armid(arm.getId());
    record.set_wid(arm.getWid());
    record.set_star(arm.getStar());
}

/// Nothing for a record that no row of the list could show or no plate could hold.
std::optional<ForgeRecipe> readRecipe(const cs::RecipeRecord& record) {
    // More entries than there are kinds of material, or an arm without a usable row, refuses the
    // whole recipe.
    if (record.moneys_size() > ForgeMgr::kStuffKinds || !reportedRow(db::armDef, record.armid())) return std::nullopt;
    ForgeRecipe recipe{record.name(), record.armid(), record.time(), record.star()};
    for (const cs::MoneyItem& item : record.moneys()) {
        // Materials are the kStuffKinds consecutive money types that start at kWood; any other
        // money type refuses the recipe.
        const bool isStuff = item.type() >= MoneyType::kWood && item.type() < MoneyType::kWood + ForgeMgr::kStuffKinds;
        if (!isStuff || item.num() < 0 || item.num() > kMostUnitsOfAKind) return std::nullopt;
        // The amount is already known to lie between 0 and 999, so the cast to int loses nothing.
        recipe.stuffs.push_back({item.type(), static_cast<int>(item.num())});
    }
    // Also refuses a recipe that lists no materials at all.
    if (std::ranges::none_of(recipe.stuffs, [](const StuffAmount& stuff) { return stuff.num > 0; }))
        return std::nullopt;
    return recipe;
}

}  // namespace

ForgeMgr::ForgeMgr(Net& net, const PlayerRecord& player, const ArmManager& arms)
    : net_(net),
      player_(player),
      arms_(arms),
      answers_(net.addEvent(MSG_TYPE::FORGE_RES, this, &ForgeMgr::onForgeRes)),
      recipes_(net.addEvent(MSG_TYPE::ARM_SEARCH_RES, this, &ForgeMgr::onFormulaRes)) {}

void ForgeMgr::initData() {
    removeAllUseStuff();
    removeAllFuseArm();
    resetForgeResult();
    resetFuseResult();
    allFormula_.clear();
}

// Units laid as 12, 11, 12 become {12, 2}, {11, 1}. A type seen for the first time is added with
// 0, and the same increment then counts it.
StuffList ForgeMgr::stuffConvert() const {
    StuffList stuffs;
    for (const int type : useStuffs_) {
        const auto counted = std::ranges::find(stuffs, type, &StuffAmount::type);
        ++(counted == stuffs.end() ? stuffs.emplace_back(StuffAmount{type, 0}) : *counted).num;
    }
    return stuffs;
}

bool ForgeMgr::isOnPlate(Wid wid) const {
    return std::ranges::count(fuseArms_, wid, &Arm::getWid) > 0;
}

const std::vector<Arm>& ForgeMgr::getAllArms() const {
    return arms_.getArmList();
}

// Compares with >= so that a bag holding more than its capacity also counts as full. Until a
// capacity is set it is 0, and the bag counts as full.
bool ForgeMgr::isBagFull() const {
    return arms_.getArmCount() >= arms_.getMaxSlot();
}

// The plate is neither checked nor emptied here; the caller does both.
void ForgeMgr::onForgeReq() {
    resetForgeResult();
    auto request = getMsgInfo(MSG_TYPE::FORGE_REQ);
    request.set_msgtype(cs::ArmMachiningReq::FORGE);
    for (const StuffAmount& stuff : stuffConvert()) {
        cs::MoneyItem& item = *request.mutable_make()->add_moneys();
        item.set_type(stuff.type);
        item.set_num(stuff.num);
    }
    net_.send(MSG_TYPE::FORGE_REQ, request);
}

void ForgeMgr::onFuseReq() {
    resetFuseResult();
    // The stocks must be noted before the request goes out, or fuseGains would have no earlier
    // amounts to compare with.
    for (const int type : stuffTypes()) stocksBeforeFuse_[type] = stockOf(type);
    auto request = getMsgInfo(MSG_TYPE::FORGE_REQ);
    request.set_msgtype(cs::ArmMachiningReq::FUSE);
    for (const Arm& arm : fuseArms_) describe(arm, *request.mutable_fuse()->add_arms());
    net_.send(MSG_TYPE::FORGE_REQ, request);
}

void ForgeMgr::onRecastReq() {
    // The arm is built before resetForgeResult wipes the id and wid that it needs. If no arm can
    // be built, nothing is sent and the old result stays.
    const auto arm = forgeResult_ ? Arm::create(forgeResult_->id, forgeResult_->wid) : std::nullopt;
    if (!arm) return;
    resetForgeResult();
    auto request = getMsgInfo(MSG_TYPE::FORGE_REQ);
    request.set_msgtype(cs::ArmMachiningReq::RECAST);
    describe(*arm, *request.mutable_recast()->mutable_arm());
    net_.send(MSG_TYPE::FORGE_REQ, request);
}

std::optional<Arm> ForgeMgr::forgedArm() const {
    if (!forgeResult_) return std::nullopt;
    const auto owned = arms_.getArmByWid(forgeResult_->wid);
    // The bag's arm counts only if it is of the kind that the result names. While the bag still
    // holds another kind under this wid, the arm is built from the table instead.
    return owned && owned->getDefinition().id == forgeResult_->id ? owned
                                                                  : Arm::create(forgeResult_->id, forgeResult_->wid);
}

// Reads the live stocks, so the list stays empty until they change, and changes from other causes
// count too. A stock that went from 100 to 130 gives 30, one that fell gives a negative number,
// and unchanged ones are left out.
StuffList ForgeMgr::fuseGains() const {
    StuffList gains;
    for (const auto& [type, before] : stocksBeforeFuse_) {
        if (stockOf(type) != before) gains.push_back({type, static_cast<int>(stockOf(type) - before)});
    }
    return gains;
}

void ForgeMgr::onForgeRes(const cs::ArmMachiningRes& answer) {
    // After a refusal the results stay as the request left them, cleared.
    if (answer.succ() != 0) return;
    if (answer.msgtype() == cs::ArmMachiningReq::FUSE) {
        fuseResult_ = true;
    } else if (answer.msgtype() == cs::ArmMachiningReq::FORGE || answer.msgtype() == cs::ArmMachiningReq::RECAST) {
        // Forge and recast share one result, so a recast can itself be recast.
        forgeResult_ = ForgeResult{answer.armid(), answer.armwid()};
    }
}

void ForgeMgr::onFormulaReq() {
    auto request = getMsgInfo(MSG_TYPE::ARM_SEARCH_REQ);
    request.set_msgtype(cs::CsArmSearchReq::ALL);
    net_.send(MSG_TYPE::ARM_SEARCH_REQ, request);
}

void ForgeMgr::onFormulaRes(const cs::CsArmSearchRes& answer) {
    if (answer.msgtype() != cs::CsArmSearchReq::ALL) return;
    // Each full answer replaces the earlier recipes, so none is listed twice after a repeated
    // request.
    allFormula_.clear();
    for (const cs::RecipeRecord& record : answer.record().record()) {
        auto recipe = readRecipe(record);
        if (recipe && recipe->star >= 1 && recipe->star <= kHighestStar)
            allFormula_[recipe->star].push_back(std::move(*recipe));
    }
    // Stable, so recipes of the same time keep the server's order.
    for (auto& [star, group] : allFormula_) std::ranges::stable_sort(group, std::greater(), &ForgeRecipe::time);
}

// Returns a copy; a star without recipes gives an empty list and adds no group to the map.
std::vector<ForgeRecipe> ForgeMgr::getFormula(int star) const {
    return allFormula_.contains(star) ? allFormula_.at(star) : std::vector<ForgeRecipe>();
}

// Each material that cannot be paid adds its own piece of text: needing 5 with 2 in stock reports
// 3.
std::string ForgeMgr::shortageOf(const StuffList& stuffs) const {
    std::string text;
    for (const auto& [type, num] : stuffs) {
        if (!player_.canPay(type, num))
            text += formatText(MESSAGE_TIPS::FORMULA_STUFFLEAK, num - stockOf(type), MESSAGE_MONEYTYPE[type]);
    }
    return text;
}

// A type for which the player record has no amount counts as 0.
int64_t ForgeMgr::stockOf(int type) const {
    return player_.amountOf(type).value_or(0);
}

std::vector<int> ForgeMgr::stuffTypes() {
    std::vector<int> types;
    for (const db::StuffDef& stuff : db::stuffDef) types.push_back(stuff.id);
    return types;
}

}  // namespace game
